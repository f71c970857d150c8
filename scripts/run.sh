#!/usr/bin/env bash
# Sets up the machine, builds quonPatch and starts it in build/run/, a
# start-up folder that holds the shape library and the help page (links to
# data/) and keeps quon.ini out of the source tree and out of ~/.config.
set -euo pipefail
CALLER_DIR="$(pwd)"
cd "$(dirname "$0")/.."
ROOT="$(pwd)"
./scripts/setup.sh
./scripts/build.sh build

RUN_DIR="$ROOT/build/run"
mkdir -p "$RUN_DIR"
ln -sfn "$ROOT/data/Clip Shapes" "$RUN_DIR/Clip Shapes"
ln -sfn "$ROOT/data/help.html" "$RUN_DIR/help.html"
ln -sfn "$ROOT/data/shapes" "$RUN_DIR/shapes"  # the guide's pictures of the shapes
ln -sfn "$ROOT/data/guide" "$RUN_DIR/guide"    # and its screenshots

# File arguments are relative to where run.sh was called from.
args=()
for a in "$@"; do
  if [[ "$a" != -* && "$a" != /* && -e "$CALLER_DIR/$a" ]]; then
    args+=("$CALLER_DIR/$a")
  else
    args+=("$a")
  fi
done

cd "$RUN_DIR"
# quon.ini and the recent files stay in the run folder too.
export QUONPATCH_CONFIG_DIR="$RUN_DIR"
exec "$ROOT/build/quonpatch" ${args[@]+"${args[@]}"}
