#!/bin/sh
# Renders each shape of the library with POV-Ray, for the user guide:
# data/shapes/pictures/<shape>.png, 240 x 180 pixels. Each shape is turned
# into a POV-Ray scene by quonpatch-convert (as File > Export would write
# it), then seen by a camera of its own over a floor.
#
#   sh data/shapes/render_shapes.sh [path/to/quonpatch-convert]
#
# Needs povray on PATH; the converter defaults to build/quonpatch-convert.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data=$(dirname "$here")
converter=${1:-$(dirname "$data")/build/quonpatch-convert}
out="$here/pictures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

for shape in sphere cylinder cone cube grid square; do
    # The layer colour of an import is pale; a middle tone shows the shading.
    "$converter" --version1 "$data/Clip Shapes/$shape" "$work/export.pov"
    sed 's|^\tpigment{.*}$|\tpigment{rgb <0.45, 0.58, 0.78>}|' "$work/export.pov" > "$work/body.pov"
    cat > "$work/scene.pov" <<POV
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "body.pov"
// The last camera given is the one POV-Ray uses.
camera { location <3.2, 2.6, -4.2> look_at <0, -0.1, 0> angle 40 right x * 4 / 3 }
light_source { <6, 9, -7> rgb 0.75 }
light_source { <-8, 3, -2> rgb 0.25 shadowless }
background { rgb <0.89, 0.89, 0.80> }
plane { y, -1.001 pigment { checker rgb <0.80, 0.80, 0.72> rgb <0.72, 0.72, 0.64> scale 0.5 } }
POV
    (cd "$work" && povray +W${SIZE_W:-240} +H${SIZE_H:-180} +A0.2 -D +FN +O"$out/$shape.png" +I"scene.pov" </dev/null >"$work/log" 2>&1) ||
        { cat "$work/log"; exit 1; }
    echo "rendered pictures/$shape.png"
done
