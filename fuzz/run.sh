#!/usr/bin/env bash
# Builds the sPatch reader fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time on a corpus
# seeded with the test fixtures and the sample scene.
# Usage: fuzz/run.sh [SECONDS] [BUILD_DIR]     (default 60 s, build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS="${1:-60}"
BUILD="${2:-build-fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUON_FUZZ=ON -DQUON_SANITIZE=ON -DQUON_BUILD_GUI=OFF -DQUON_BUILD_TESTS=OFF -DQUON_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j8 --target spatch_reader_fuzz >/dev/null

CORPUS="$BUILD/fuzz-corpus"
ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$CORPUS" "$ARTIFACTS"
cp tests/io/spatch/fixtures/*.spt data/samples/*.spt "$CORPUS/"

"$BUILD/fuzz/spatch_reader_fuzz" "$CORPUS" \
  -dict=fuzz/spatch.dict -max_total_time="$RUN_SECONDS" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$ARTIFACTS/" -print_final_stats=1
