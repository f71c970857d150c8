#!/usr/bin/env bash
# Runs scripts/check_include_order.sh on small made-up source trees: a tree
# that keeps the order passes, and each kind of fault fails naming its file.
# Usage: tests/scripts/include_order_check_test.sh [CHECK_SCRIPT]
set -uo pipefail

CHECK="${1:-$(dirname "$0")/../../scripts/check_include_order.sh}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/include-order-XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# A tree that keeps the order: each folder includes itself and lower floors.
make_tree() {
    local root="$1"
    rm -rf "$root"
    for d in geometry files io/spatch model settings scene document export view view/gl render tools app; do
        mkdir -p "$root/$d"
    done
    printf '#pragma once\n#include <cmath>\n' >"$root/geometry/vector3.h"
    printf '#include "geometry/vector3.h"\n#include "model/records.h"\n' >"$root/model/spatch_obj.h"
    printf '#pragma once\n' >"$root/model/records.h"
    printf '#include "model/spatch_obj.h"\n#include "document/quon_doc.h"\n' >"$root/export/pov_writer.cpp"
    printf '#pragma once\n#include "scene/view_camera.h"\n' >"$root/document/quon_doc.h"
    printf '#pragma once\n' >"$root/scene/view_camera.h"
    printf '#include <QOpenGLWidget>\n#include "view/mouse_controller.h"\n' >"$root/view/gl/gl_viewport.cpp"
    printf '#pragma once\n#include "document/quon_doc.h"\n' >"$root/view/mouse_controller.h"
    printf '#include <QApplication>\n#include "tools/translate_tool.h"\n' >"$root/app/main.cpp"
    printf '#pragma once\n#include "view/mouse_controller.h"\n' >"$root/tools/translate_tool.h"
}

failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

make_tree "$WORK/src"
if ! out="$(bash "$CHECK" "$WORK/src" 2>&1)"; then
    fail "a tree in order is refused: $out"
fi

# name | file | its contents | a part of the expected report
cases=(
    "Qt header in the model|model/bad.h|#include <QString>|model/bad.h:1: includes <QString>"
    "Qt module header|document/bad.cpp|#include <QtCore/QObject>|document/bad.cpp:1: includes <QtCore/QObject>"
    "lower-case Qt header|scene/bad.h|#include <qopengl.h>|scene/bad.h:1: includes <qopengl.h>"
    "OpenGL header in an export|export/bad.cpp|#include <GL/glu.h>|export/bad.cpp:1: includes <GL/glu.h>"
    "EGL header in the view logic|view/bad.cpp|#include <EGL/egl.h>|view/bad.cpp:1: includes <EGL/egl.h>"
    "include going up|model/bad.cpp|#include \"document/quon_doc.h\"|document stands above model"
    "neighbour on the same floor|export/bad.cpp|#include \"view/mouse_controller.h\"|view and export share a floor"
    "GUI header in the core|tools/bad.cpp|#include \"view/gl/gl_viewport.h\"|a GUI header in the core"
    "app header in the core|render/bad.cpp|#include \"app/quon_app.h\"|a GUI header in the core"
    "indented include|settings/bad.h|  #  include \"tools/translate_tool.h\"|tools stands above settings"
    "folder without a floor|plugins/bad.h|#pragma once|src/plugins: a folder without a floor"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name file contents expected <<<"$c"
    make_tree "$WORK/src"
    mkdir -p "$WORK/src/$(dirname "$file")"
    printf '%s\n' "$contents" >"$WORK/src/$file"
    if out="$(bash "$CHECK" "$WORK/src" 2>&1)"; then
        fail "$name: passed"
    elif [[ "$out" != *"$expected"* ]]; then
        fail "$name: the report lacks '$expected': $out"
    fi
done

[ "$failures" -eq 0 ] && echo "include order check: all cases behave"
exit $((failures > 0))
