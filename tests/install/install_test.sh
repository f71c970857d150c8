#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses it from elsewhere: both
# programs start, the converter reads an installed shape, the desktop
# program finds its installed data, and the desktop files are valid.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD="$1"
SOURCE="$2"
PREFIX="$(mktemp -d)"
ELSEWHERE="$(mktemp -d)"
trap 'rm -rf "$PREFIX" "$ELSEWHERE"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" > /dev/null
cd "$ELSEWHERE"   # nothing of the build or the source tree here

"$PREFIX/bin/quonpatch-convert" --version | grep -q '^quonpatch-convert (quonPatch) ' || fail "converter --version"
# The installed shape reads as the source tree's does in the built converter.
info="$("$PREFIX/bin/quonpatch-convert" --version1 --info "$PREFIX/share/quonpatch/Clip Shapes/sphere")"
built="$("$BUILD/quonpatch-convert" --version1 --info "$SOURCE/data/Clip Shapes/sphere")"
[ -n "$info" ] && [ "$info" = "$built" ] || fail "converter --info: $info (the build says $built)"
"$PREFIX/bin/quonpatch-convert" --version1 "$PREFIX/share/quonpatch/Clip Shapes/cube" cube.stl
[ -s cube.stl ] || fail "the installed converter wrote no STL"

"$PREFIX/bin/quonpatch" --version | grep -q '^quonpatch (quonPatch) ' || fail "quonpatch --version"
# The desktop program started outside its prefix takes shapes and guide from it.
"$PREFIX/bin/quonpatch" --help | grep -qx "  $PREFIX/share/quonpatch" || fail "quonpatch --help names no installed data folder"
[ -f "$PREFIX/share/quonpatch/help.html" ] || fail "help.html not installed"
for picture in $(grep -o 'src="[^"]*"' "$PREFIX/share/quonpatch/help.html" | cut -d'"' -f2); do
  [ -f "$PREFIX/share/quonpatch/$picture" ] || fail "the guide's picture $picture is not installed"
done

# Started from another folder, the installed program keeps quon.ini in the
# XDG configuration folder, not where it starts, and moves an earlier
# version's ~/quon.ini there.
if command -v Xvfb > /dev/null && command -v xauth > /dev/null; then
  FAKE_HOME="$ELSEWHERE/home"
  mkdir -p "$FAKE_HOME"
  printf 'settings of an earlier version\n' > "$FAKE_HOME/quon.ini"
  ini="$FAKE_HOME/.config/quonpatch/quon.ini"
  # The program runs until its settings are in place, then is stopped.
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QUONPATCH_CONFIG_DIR HOME="$FAKE_HOME" LANG=C \
    bash "$SOURCE/tests/scripts/on_own_display.sh" "-screen 0 1280x1024x24" bash -c '
      "$1" & pid=$!
      for _ in $(seq 300); do [ -f "$2" ] && break; sleep 0.2; done
      sleep 0.5; kill "$pid"; wait "$pid" || true' _ "$PREFIX/bin/quonpatch" "$ini" > run.log 2>&1 || true
  if grep -q 'no X server could be started\|cannot open display' run.log; then
    echo "no X server could be started: the settings folder of a started program not checked"
  else
    [ -f "$ini" ] || fail "no $ini after a start from elsewhere: $(cat run.log)"
    [ "$(cat "$ini")" = "settings of an earlier version" ] || fail "~/quon.ini was not moved to $ini"
    [ ! -e "$FAKE_HOME/quon.ini" ] || fail "~/quon.ini is still there"
    [ ! -e "$ELSEWHERE/quon.ini" ] || fail "quon.ini was written in the start folder"
  fi
else
  echo "Xvfb is not installed: the settings folder of a started program not checked"
fi

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$PREFIX/share/applications/quonpatch.desktop" || fail "desktop entry"
else
  echo "desktop-file-validate is not installed: desktop entry not checked"
fi
grep -q '^Exec=quonpatch %f$' "$PREFIX/share/applications/quonpatch.desktop" || fail "desktop entry does not pass the file"
# update-mime-database refuses a malformed type file; a copy keeps the prefix clean.
cp -r "$PREFIX/share/mime" mime
update-mime-database mime 2> mime.err
! grep -qi 'error\|invalid' mime.err || fail "mime: $(cat mime.err)"
grep -q '^application/x-spatch$' mime/types || fail "application/x-spatch not registered"
grep -q 'application/x-spatch:\*\.spt' mime/globs || fail "*.spt not mapped"
grep -q 'application/x-quonpatch-scene:\*\.qps' mime/globs || fail "*.qps not mapped"
grep -q '^MimeType=application/x-spatch;application/x-quonpatch-scene;$' "$PREFIX/share/applications/quonpatch.desktop" ||
  fail "the desktop entry does not open both file types"

for size in 48 256; do
  png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/quonpatch.png"
  # The PNG header holds width and height as big-endian words at bytes 16 and 20.
  dims="$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')"
  [ "$dims" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] || fail "$png is not $size x $size: $dims"
done
[ -f "$PREFIX/share/icons/hicolor/scalable/apps/quonpatch.svg" ] || fail "SVG icon"
for page in quonpatch quonpatch-convert; do
  gzip -dc "$PREFIX/share/man/man1/$page.1.gz" | grep -q "^\.TH $(echo "$page" | tr a-z A-Z) 1" || fail "man page $page"
done
echo "installed and started from $PREFIX"
