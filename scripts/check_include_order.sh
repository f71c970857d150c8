#!/usr/bin/env bash
# Checks the one-way include order of the core library (quon_core).
#
# The core's folders stand on floors, lowest first; a file may include its
# own folder and the floors below it, never a floor above nor a neighbour on
# its own floor:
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
# Usage: scripts/check_include_order.sh [SRC_DIR]   (default: src beside this script)
# Prints one line per offending include and exits 1 if there is any.
set -euo pipefail

SRC="${1:-$(dirname "$0")/../src}"
cd "$SRC"

floor_of() {
    case "$1" in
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
        *) echo "" ;;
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
    case "$file" in */gl/* | */ui/*) continue ;; esac
    read -r own_floor own_folder <<<"$(floor_of "$file")"
    if [ -z "${own_floor:-}" ]; then
        report "$file: a core file outside every floor (add its folder to scripts/check_include_order.sh)"
        continue
    fi
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        case "$line" in
            *'#'*include*) ;;
            *) continue ;;
        esac
        if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header="${BASH_REMATCH[1]}"
            if [[ "$header" =~ ^(Q[A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z_]+\.h|GL/.*|GLES[0-9]*/.*|EGL/.*|KHR/.*|epoxy/.*|OpenGL/.*)$ ]]; then
                report "$file:$line_no: includes <$header>: no Qt or OpenGL in the core"
            fi
        elif [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header="${BASH_REMATCH[1]}"
            case "$header" in
                app/* | widgets/* | cli/* | */gl/* | */ui/*)
                    report "$file:$line_no: includes \"$header\": a GUI header in the core"
                    continue
                    ;;
            esac
            read -r floor folder <<<"$(floor_of "$header")"
            [ -z "${floor:-}" ] && continue  # a header beside the file
            if [ "$folder" = "$own_folder" ]; then
                continue
            elif [ "$floor" -gt "$own_floor" ]; then
                report "$file:$line_no: includes \"$header\": $folder stands above $own_folder"
            elif [ "$floor" -eq "$own_floor" ]; then
                report "$file:$line_no: includes \"$header\": $folder and $own_folder share a floor"
            fi
        fi
    done <"$file"
done < <(find geometry files io model settings scene document export view render tools \
    -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

exit "$status"
