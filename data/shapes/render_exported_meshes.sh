#!/bin/sh
# The guide's picture of exported surface meshes as another program reads
# them: the box, sphere and cylinder of the shape library exported to glb
# by quonpatch-convert (default crease angle), read back by assimp (the
# assimp tool, which writes them out as OBJ with the normals it read),
# and rendered by POV-Ray with those normals:
# data/shapes/pictures/exported_meshes.png, 480 x 200 pixels.
#
#   sh data/shapes/render_exported_meshes.sh [path/to/quonpatch-convert]
#
# Needs assimp (assimp-utils) and povray on PATH.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data=$(dirname "$here")
converter=${1:-$(dirname "$data")/build/quonpatch-convert}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for shape in cube sphere cylinder; do
    "$converter" --version1 --smoothness 8 "$data/Clip Shapes/$shape" "$work/$shape.glb"
    assimp export "$work/$shape.glb" "$work/$shape.obj" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
    python3 "$here/obj_to_pov.py" "$work/$shape.obj" "mesh_$shape" >"$work/$shape.inc"
done
cat > "$work/scene.pov" <<POV
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "cube.inc"
#include "sphere.inc"
#include "cylinder.inc"
// File units: ten times the model's, so each shape is about 20 across.
object { mesh_cube rotate y * 30 translate <-26, 0, 0> }
object { mesh_sphere translate <0, 0, 0> }
object { mesh_cylinder rotate y * 20 translate <26, 0, 0> }
camera { location <0, 45, -100> look_at <0, -2, 0> angle 46 right x * 480 / 200 }
light_source { <40, 70, -60> rgb 0.8 }
light_source { <-60, 20, -20> rgb 0.3 shadowless }
background { rgb <0.89, 0.89, 0.80> }
plane { y, -10.01 pigment { checker rgb <0.80, 0.80, 0.72> rgb <0.72, 0.72, 0.64> scale 5 } }
POV
(cd "$work" && povray +W480 +H200 +A0.2 -D +FN +O"$here/pictures/exported_meshes.png" +I"scene.pov" </dev/null >"$work/log" 2>&1) ||
    { cat "$work/log"; exit 1; }
echo "rendered pictures/exported_meshes.png"
