#!/usr/bin/env bash
# Sets up the machine, builds quonPatch and runs the whole test suite:
# unit, peer (POV-Ray, assimp) and GUI tests (each on an Xvfb of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh build
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
