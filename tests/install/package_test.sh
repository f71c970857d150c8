#!/usr/bin/env bash
# Builds the Debian package from the build folder and has lintian check it:
# no error, and dependencies computed from the programs' libraries.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
BUILD="$1"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian > /dev/null || { echo "lintian is not installed"; exit 77; }

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" > "$OUT/cpack.log" 2>&1 || { cat "$OUT/cpack.log"; fail cpack; }
deb="$(ls "$OUT"/quonpatch_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in lib3mf1 libqt6widgets6 libc6; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
contents="$(dpkg-deb -c "$deb")"
grep -q ' ./usr/bin/quonpatch$' <<< "$contents" || fail "no /usr/bin/quonpatch in the package"
lintian --fail-on error "$deb" || fail "lintian reports errors"
echo "$deb: Depends: $depends"
