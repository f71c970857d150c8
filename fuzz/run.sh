#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time on a corpus
# seeded with the test fixtures and the sample files.
# Usage: fuzz/run.sh [SECONDS] [BUILD_DIR] [TARGET...]
#   (default 60 s per target, build-fuzz, all five targets)
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS="${1:-60}"
BUILD="${2:-build-fuzz}"
shift $(( $# < 2 ? $# : 2 ))
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(spatch_reader_fuzz writers_fuzz settings_fuzz convert_options_fuzz scene_file_fuzz)

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUON_FUZZ=ON -DQUON_SANITIZE=ON -DQUON_BUILD_GUI=OFF -DQUON_BUILD_TESTS=OFF -DQUON_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j8 --target "${TARGETS[@]}" >/dev/null

# Seeds per target: sPatch files for the reader and the writers, settings
# files for the settings reader, a few command lines for the options, scene
# files the program wrote for the scene reader.
seed() {
  local target="$1" corpus="$2"
  case "$target" in
    spatch_reader_fuzz|writers_fuzz)
      cp tests/io/spatch/fixtures/*.spt data/samples/*.spt "$corpus/" ;;
    settings_fuzz)
      cp fuzz/seeds/settings/* "$corpus/" ;;
    convert_options_fuzz)
      cp fuzz/seeds/convert_options/* "$corpus/" ;;
    scene_file_fuzz)
      cp fuzz/seeds/scene/* "$corpus/" ;;
  esac
}
dictionary() {
  case "$1" in
    spatch_reader_fuzz|writers_fuzz) echo "-dict=fuzz/spatch.dict" ;;
    convert_options_fuzz) echo "-dict=fuzz/convert_options.dict" ;;
    scene_file_fuzz) echo "-dict=fuzz/scene.dict" ;;
  esac
}

status=0
for target in "${TARGETS[@]}"; do
  CORPUS="$BUILD/fuzz-corpus/$target"
  ARTIFACTS="$BUILD/fuzz-artifacts/$target"
  mkdir -p "$CORPUS" "$ARTIFACTS"
  seed "$target" "$CORPUS"
  echo "== $target (${RUN_SECONDS} s)"
  # shellcheck disable=SC2046
  "$BUILD/fuzz/$target" "$CORPUS" $(dictionary "$target") -max_total_time="$RUN_SECONDS" -max_len=8192 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$ARTIFACTS/" -print_final_stats=1 || status=1
done
exit $status
