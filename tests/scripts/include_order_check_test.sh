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
    for d in geometry files io/spatch model settings scene document export view view/gl view/ui render tools tools/ui \
        widgets app app/ui app/panes app/panels app/view app/scene app/dialogs app/commands app/frame; do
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
    # The desktop: each floor of it includes Qt, the core and the floors below.
    printf '#pragma once\n#include <QWidget>\n#include "files/number_text.h"\n' >"$root/widgets/quon_spin.h"
    printf '#include "widgets/quon_spin.h"\n#include "view/mouse_controller.h"\n' >"$root/view/ui/numeric_field.cpp"
    printf '#include "view/ui/numeric_field.h"\n#include "tools/translate_tool.h"\n' >"$root/tools/ui/transform_dialogs.cpp"
    printf '#pragma once\n#include <QString>\n#include "document/quon_doc.h"\n' >"$root/app/ui/ui_services.h"
    printf '#pragma once\n#include <QMainWindow>\n#include "app/pane_menus.h"\n' >"$root/app/frame_window.h"
    printf '#pragma once\n' >"$root/app/pane_menus.h"
    printf '#include "app/widget_window.h"\n#include "document/quon_doc.h"\n' >"$root/app/mouse_mode_setters.cpp"
    printf '#pragma once\n#include "app/widget_window.h"\n#include "view/gl/gl_viewport.h"\n' >"$root/app/panes/pane_body.h"
    printf '#include "app/ui/ui_services.h"\n#include "app/frame_window.h"\n#include "widgets/quon_spin.h"\n' \
        >"$root/app/panels/tree_panel.cpp"
    printf '#pragma once\n#include "app/panes/pane_body.h"\n' >"$root/app/view/quon_view.h"
    printf '#include "app/panels/tree_panel.h"\n#include "app/view/quon_view.h"\n#include "io/spatch/reader.h"\n' \
        >"$root/app/scene/import_command.cpp"
    printf '#include "app/scene/document_counts.h"\n' >"$root/app/dialogs/document_dialog.cpp"
    printf '#include "app/dialogs/document_dialog.h"\n#include "tools/ui/transform_dialogs.h"\n' \
        >"$root/app/commands/tool_commands.cpp"
    printf '#include "app/commands/command_table.h"\n#include "app/frame_window.h"\n' >"$root/app/frame/main_frame.cpp"
    printf '#include "app/frame/main_frame.h"\n#include "app/dialogs/export_set_dialog.h"\n' >"$root/app/qt_ui_services.cpp"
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
    "command reaching the frame|app/commands/bad.cpp|#include \"app/frame/main_frame.h\"|app/frame stands above app/commands"
    "panel reaching a command|app/panels/bad.cpp|#include \"app/commands/command_entry.h\"|app/commands stands above app/panels"
    "UI bridge opening a dialog|app/ui/bad.cpp|#include \"app/dialogs/export_set_dialog.h\"|app/dialogs stands above app/ui"
    "scene work reaching the top|app/scene/bad.cpp|#include \"app/quon_app.h\"|app (top) stands above app/scene"
    "shared piece reaching the frame|app/data_paths.cpp|#include \"app/frame/mouse_status_dialog.h\"|app/frame stands above app (shared)"
    "shared piece beside the UI bridge|app/widget_window.h|#include \"app/ui/ui_services.h\"|app/ui and app (shared) share a floor"
    "panes and panels side by side|app/panes/bad.h|#include \"app/panels/tree_panel.h\"|app/panels and app/panes share a floor"
    "own control reaching a dialog|widgets/bad.cpp|#include \"view/ui/numeric_field.h\"|view/ui stands above widgets"
    "own control reaching the app|widgets/bad.h|#include \"app/widget_window.h\"|app (shared) stands above widgets"
    "tools' dialog reaching the app|tools/ui/bad.cpp|#include \"app/ui/ui_services.h\"|app/ui stands above tools/ui"
    "drawing reaching above its folder|view/gl/bad.cpp|#include \"tools/translate_tool.h\"|tools stands above view (view/gl stands on view)"
    "dialog reaching its folder's neighbour|view/ui/bad.cpp|#include \"export/pov_writer.h\"|export and view share a floor (view/ui stands on view)"
    "desktop file outside the table|app/stray.cpp|#pragma once|app/stray.cpp: a file outside every floor"
    "new folder of the app|app/extras/bad.h|#pragma once|app/extras/bad.h: a file outside every floor"
    "ui subfolder without a floor|scene/ui/bad.h|#include <QWidget>|scene/ui/bad.h: a file outside every floor"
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
