#!/usr/bin/env bash
# Builds in Release and benchmarks the sPatch reader, writer and
# rebuildSurfaces on n x n grid cages (n = 300 and n = 1000), each next to a
# C baseline measured in the same run, for grids of two-knot curves and of
# long curves; then the POV-Ray and OBJ export of the n = 1000 grid against
# printf; then a soft selection drag step against a plain one. Usage: bench/run.sh [BUILD_DIR]
# It also builds what bench/process_bench.py BUILD_DIR needs (whole
# processes side by side), which takes a while and runs on its own.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build-bench}"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUON_BUILD_GUI=OFF -DQUON_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j8 --target spatch_grid_gen spatch_bench export_bench obj_export_bench \
  surface_search_bench timed_run number_scan quonpatch-convert undo_bench soft_drag_bench >/dev/null

WORK="$(mktemp -d "${TMPDIR:-/tmp}/quon-bench-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

for kind in two-knot long; do
  flag=()
  [ "$kind" = long ] && flag=(--long)
  for n in 300 1000; do
    "$BUILD/bench/spatch_grid_gen" "$n" "$WORK/grid$n-$kind.spt" "${flag[@]}"
  done
  echo "== grid of $kind curves"
  "$BUILD/bench/spatch_bench" "$WORK/grid300-$kind.spt" "$WORK/grid1000-$kind.spt"
  echo "== undo and the scene file on the n = 1000 grid of $kind curves"
  "$BUILD/bench/undo_bench" "$WORK/grid1000-$kind.spt" "$WORK"
  rm -f "$WORK"/grid*-"$kind".spt
done

# Exporting the n = 1000 grid cage: the POV-Ray and OBJ writers next to a
# printf baseline that produces the same bytes, and every writer's rate next
# to the sPatch writer's.
echo "== POV-Ray export of the n = 1000 grid, then every writer against the sPatch one"
"$BUILD/bench/export_bench" 1000 "$WORK"
echo "== every writer against the sPatch one, n = 1000 grid of long curves"
"$BUILD/bench/export_bench" 1000 "$WORK" --long --rates-only
echo "== OBJ export of the n = 1000 grid"
"$BUILD/bench/obj_export_bench" 1000 3

# The surface search on cages where every point is joined to every other.
echo "== surface search on dense cages"
"$BUILD/bench/surface_search_bench"

# A soft selection drag step against a plain one on the 100 x 100 grid.
echo "== soft selection drag step on the 100 x 100 grid"
"$BUILD/bench/soft_drag_bench" 100
