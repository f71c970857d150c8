#!/usr/bin/env bash
# Sets up the machine, builds quonPatch and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh build
if [ -x build/quonpatch ]; then
  exec build/quonpatch "$@"
fi
# Until the desktop program is built: summarise the sample scene.
exec build/quonpatch-convert --info data/samples/sample.spt
