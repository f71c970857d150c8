#!/bin/sh
# The guide's picture of exported surface meshes as another program shows
# them: the box, sphere and cylinder of the shape library exported to glb by
# quonpatch-convert (8 steps per side, the default crease angle), imported
# into Blender and rendered there:
# data/shapes/pictures/exported_meshes.png, 480 x 200 pixels.
#
#   sh data/shapes/render_exported_meshes.sh [path/to/quonpatch-convert]
#
# Needs blender (with python3-numpy for its glTF importer) on PATH.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data=$(dirname "$here")
converter=${1:-$(dirname "$data")/build/quonpatch-convert}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for shape in cube sphere cylinder; do
    "$converter" --version1 --smoothness 8 "$data/Clip Shapes/$shape" "$work/$shape.glb"
done
blender -b --factory-startup --python "$here/render_exported_meshes.py" -- "$work/out.png" \
    "$work/cube.glb" "$work/sphere.glb" "$work/cylinder.glb" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
[ -s "$work/out.png" ] || { cat "$work/log"; exit 1; }
cp "$work/out.png" "$here/pictures/exported_meshes.png"
echo "rendered pictures/exported_meshes.png"
