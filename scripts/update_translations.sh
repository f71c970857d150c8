#!/usr/bin/env bash
# Gathers the program's translatable texts into data/translations/*.ts with
# lupdate (translations already made are kept). Then translate the new
# entries (Qt Linguist, or by hand) and rebuild: the build runs lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --target update_translations
