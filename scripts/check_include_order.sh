#!/usr/bin/env bash
# Checks the one-way include order of the program's folders.
#
# Every folder stands on a floor, lowest first; a file may include its own
# folder and the floors below it, never a floor above nor a neighbour on its
# own floor.
#
# The core (the library quon_core, no Qt and no OpenGL):
#
#   0 geometry                  vectors, matrices, angles, packed colours
#   1 files                     Shift-JIS, file reading and writing, number output
#   2 model                     CSpatchObj, surfaces, editing operations
#   3 settings                  AppSettings, MouseMode, quon.ini
#   4 scene                     lights, cameras, per-window switches
#   5 document                  CQuonDoc, names, clipboard, window registry
#   6 io/spatch, io/scene,      sPatch files, the scene file, writers,
#     export, view              viewport logic
#   7 render                    renderer launch (writes through export)
#   8 tools                     editing tools
#
# No core file includes a Qt or OpenGL header, nor a header of app/,
# widgets/, cli/ or of a gl/ or ui/ subfolder (those are the GUI's).
#
# The desktop (Qt and OpenGL), standing on the whole core:
#
#   9 widgets, view/gl          our own controls; the viewport's OpenGL drawing
#  10 view/ui                   the view's dialogs and numeric fields
#  11 tools/ui                  the tools' dialogs
#  12 app/ui, app (shared)      UiServices; data_paths, widget_window,
#                               command_line, mouse_mode_setters, frame_window,
#                               pane_menus
#  13 app/panes, app/panels     editing-window panes; the Dialog Window's panels
#  14 app/view                  CQuonView, the panes of one document
#  15 app/scene                 scene-wide commands' work (files, import, export)
#  16 app/dialogs               dialogs opened by commands and by QtUiServices
#  17 app/commands              the command table and its router
#  18 app/frame                 CMainFrame and what it holds
#  19 app (top)                 quon_app, qt_ui_services, main: the program put together
#
# A gl/ or ui/ subfolder of a core folder stands on that folder: of the core
# it includes what its folder may include, and its folder itself.
#
# Usage: scripts/check_include_order.sh [SRC_DIR]   (default: src beside this script)
# Prints one line per offending include and exits 1 if there is any.
set -euo pipefail

SRC="${1:-$(dirname "$0")/../src}"
cd "$SRC"

floor_of() {
    case "$1" in
        view/gl/*) echo 9 view/gl ;;
        view/ui/*) echo 10 view/ui ;;
        tools/ui/*) echo 11 tools/ui ;;
        app/ui/*) echo 12 app/ui ;;
        */gl/* | */ui/*) echo "" ;;  # a subfolder without a floor
        geometry/*) echo 0 geometry ;;
        files/*) echo 1 files ;;
        model/*) echo 2 model ;;
        settings/*) echo 3 settings ;;
        scene/*) echo 4 scene ;;
        document/*) echo 5 document ;;
        io/spatch/*) echo 6 io/spatch ;;
        io/scene/*) echo 6 io/scene ;;
        export/*) echo 6 export ;;
        view/*) echo 6 view ;;
        render/*) echo 7 render ;;
        tools/*) echo 8 tools ;;
        widgets/*) echo 9 widgets ;;
        app/command_line.* | app/data_paths.* | app/widget_window.* | app/mouse_mode_setters.* | \
            app/frame_window.h | app/pane_menus.h) echo 12 "app (shared)" ;;
        app/panes/*) echo 13 app/panes ;;
        app/panels/*) echo 13 app/panels ;;
        app/view/*) echo 14 app/view ;;
        app/scene/*) echo 15 app/scene ;;
        app/dialogs/*) echo 16 app/dialogs ;;
        app/commands/*) echo 17 app/commands ;;
        app/frame/*) echo 18 app/frame ;;
        app/quon_app.* | app/qt_ui_services.* | app/main.cpp) echo 19 "app (top)" ;;
        *) echo "" ;;
    esac
}

# The highest floor of the core; the desktop stands above it.
core_top=8

# The core folder under a gl/ or ui/ subfolder, with its floor; nothing for
# any other folder.
core_base_of() {
    case "$1" in
        */gl | */ui)
            local base_floor base
            read -r base_floor base <<<"$(floor_of "${1%/*}/")"
            if [ -n "${base_floor:-}" ] && [ "$base_floor" -le "$core_top" ]; then
                echo "$base_floor $base"
            fi
            ;;
    esac
}

status=0
report() {
    echo "$1"
    status=1
}

# A new folder under src/ must be given its floor here (or be a GUI folder).
for dir in */; do
    case "${dir%/}" in
        app | widgets | cli | geometry | files | io | model | settings | scene | document | export | view | render | tools) ;;
        *) report "src/${dir%/}: a folder without a floor (add it to scripts/check_include_order.sh)" ;;
    esac
done

while IFS= read -r file; do
    read -r own_floor own_folder <<<"$(floor_of "$file")"
    if [ -z "${own_floor:-}" ]; then
        report "$file: a file outside every floor (give it or its folder one in scripts/check_include_order.sh)"
        continue
    fi
    in_core=0
    [ "$own_floor" -le "$core_top" ] && in_core=1
    # Core headers are judged from the floor a subfolder stands on.
    read -r base_floor base_folder <<<"$(core_base_of "$own_folder")"
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        case "$line" in
            *'#'*include*) ;;
            *) continue ;;
        esac
        if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header="${BASH_REMATCH[1]}"
            if [ "$in_core" = 1 ] &&
                [[ "$header" =~ ^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z_]+\.h|GL/.*|GLES[0-9]*/.*|EGL/.*|KHR/.*|epoxy/.*|OpenGL/.*)$ ]]; then
                report "$file:$line_no: includes <$header>: no Qt or OpenGL in the core"
            fi
        elif [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header="${BASH_REMATCH[1]}"
            if [ "$in_core" = 1 ]; then
                case "$header" in
                    app/* | widgets/* | cli/* | */gl/* | */ui/*)
                        report "$file:$line_no: includes \"$header\": a GUI header in the core"
                        continue
                        ;;
                esac
            fi
            read -r floor folder <<<"$(floor_of "$header")"
            [ -z "${floor:-}" ] && continue  # a header beside the file
            judge_floor="$own_floor"
            judge_folder="$own_folder"
            on=""
            if [ -n "${base_floor:-}" ] && [ "$floor" -le "$core_top" ]; then
                judge_floor="$base_floor"
                judge_folder="$base_folder"
                on=" ($own_folder stands on $base_folder)"
            fi
            if [ "$folder" = "$own_folder" ] || [ "$folder" = "$judge_folder" ]; then
                continue
            elif [ "$floor" -gt "$judge_floor" ]; then
                report "$file:$line_no: includes \"$header\": $folder stands above $judge_folder$on"
            elif [ "$floor" -eq "$judge_floor" ]; then
                report "$file:$line_no: includes \"$header\": $folder and $judge_folder share a floor$on"
            fi
        fi
    done <"$file"
done < <(find geometry files io model settings scene document export view render tools widgets app \
    -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

exit "$status"
