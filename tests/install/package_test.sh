#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as Debian's
# tools and software centres see it: lintian finds no error and no missing
# hardening, the AppStream metadata is valid and agrees with the desktop
# entry, the file types and the programs, the copyright file names the
# licence of every piece of code compiled into the programs, and version and
# maintainer agree with the changelog.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD="$(realpath "$1")"
SOURCE="$(realpath "$2")"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian appstreamcli; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }
done

# The package is made of what is built: installed (stripped, as cpack
# would) into a folder of its own and packed from there. Left to itself,
# cpack first builds the whole tree, which under a test run races any build
# of the same tree and relinks programs other tests are running.
prefix="$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")"
DESTDIR="$OUT/staged" cmake --install "$BUILD" --prefix "${prefix:-/usr}" --strip > "$OUT/install.log" 2>&1 ||
  { cat "$OUT/install.log"; fail "install for the package"; }
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" -D CPACK_INSTALL_CMAKE_PROJECTS= \
  -D "CPACK_INSTALLED_DIRECTORIES=$OUT/staged;/" > "$OUT/cpack.log" 2>&1 || { cat "$OUT/cpack.log"; fail cpack; }
deb="$(ls "$OUT"/quonpatch_*.deb)"
field() { dpkg-deb -f "$deb" "$1"; }
depends="$(field Depends)"
for lib in zlib1g libqt6widgets6 libc6; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
ROOT="$OUT/root"
dpkg-deb -x "$deb" "$ROOT"
[ -x "$ROOT/usr/bin/quonpatch" ] || fail "no /usr/bin/quonpatch in the package"

# --- Version and maintainer: one upstream version, a Debian revision, and
# the same maintainer in the control file, the changelog and the copyright.
version="$(field Version)"
[[ "$version" =~ ^[0-9][0-9.]*-[0-9]+$ ]] || fail "version $version has no Debian revision"
programs_version="$("$ROOT/usr/bin/quonpatch-convert" --version | head -1)"
[ "${programs_version##* }" = "${version%-*}" ] || fail "package $version, programs say: $programs_version"
gzip -dc "$ROOT/usr/share/doc/quonpatch/changelog.Debian.gz" > "$OUT/changelog" || fail "no changelog.Debian.gz"
for key in Version Maintainer; do
  [ "$(dpkg-parsechangelog -l "$OUT/changelog" -S "$key")" = "$(field "$key")" ] ||
    fail "the changelog's latest $key is not the package's $(field "$key")"
done
copyright="$ROOT/usr/share/doc/quonpatch/copyright"
[ -f "$copyright" ] || fail "no copyright file"
grep -qxF "Upstream-Contact: $(field Maintainer)" "$copyright" || fail "the copyright's contact is not the maintainer"

# Of each alternative list in Recommends, apt knows a real package.
IFS=',' read -ra recommends <<< "$(field Recommends)"
for entry in "${recommends[@]}"; do
  known=no
  IFS='|' read -ra alternatives <<< "$entry"
  for name in "${alternatives[@]}"; do
    apt-cache show --no-all-versions "${name// /}" > /dev/null 2>&1 && known=yes
  done
  [ "$known" = yes ] || fail "Recommends names no package apt knows: $entry"
  # A recommended font package, where installed, covers Japanese.
  name="${alternatives[0]// /}"
  fonts="$(dpkg -L "$name" 2> /dev/null | grep -E '\.(ttf|otf|ttc)$' || true)"
  if [ -n "$fonts" ]; then
    for font in $fonts; do fc-query --format '%{lang}\n' "$font"; done | tr '|' '\n' | grep -qx ja ||
      fail "no font of $name covers Japanese"
  fi
done

# --- Hardening, as lintian sees it and as the programs show it.
lintian --pedantic --display-info --fail-on error,warning "$deb" > "$OUT/lintian.txt" 2> "$OUT/lintian.err" ||
  { cat "$OUT/lintian.txt" "$OUT/lintian.err"; fail "lintian reports errors or warnings"; }
cat "$OUT/lintian.txt"
! grep -E 'hardening-|binary-has-unneeded-section' "$OUT/lintian.txt" || fail "lintian reports missing hardening"
for program in "$ROOT"/usr/bin/*; do
  readelf -dlSW --dyn-syms "$program" > "$OUT/elf.txt"
  while IFS='|' read -r want pattern fault; do
    if grep -qE "$pattern" "$OUT/elf.txt"; then found=yes; else found=no; fi
    [ "$found" = "$want" ] || fail "${program##*/} $fault"
  done <<'CHECKS'
yes|\(FLAGS\).*BIND_NOW|is not bound at start (-z now)
yes|GNU_RELRO|has no read-only relocations (-z relro)
yes|__stack_chk_fail|has no stack protector (-fstack-protector-strong)
yes|__[a-z0-9_]+_chk@|calls no checked functions (_FORTIFY_SOURCE)
no|\] \.comment[[:space:]]|has a .comment section
CHECKS
done

# --- AppStream: valid on its own and with the package's desktop entry.
metainfo="$(ls "$ROOT"/usr/share/metainfo/*.metainfo.xml)"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net --explain "$ROOT" || fail "appstreamcli validate-tree"
# The catalog a distribution makes of the package for software centres
# lists the program with its icon (appstream-compose, where installed).
if [ -x /usr/libexec/appstreamcli-compose ]; then
  appstreamcli compose --no-net --result-root="$OUT/catalog" --origin=quonpatch "$ROOT" > "$OUT/compose.log" 2>&1 ||
    { cat "$OUT/compose.log"; fail "appstreamcli compose drops the program"; }
  catalog="$(gzip -dc "$OUT"/catalog/usr/share/swcatalog/xml/quonpatch.xml.gz)"
  grep -qF "<id>$(basename "$metainfo" .metainfo.xml)</id>" <<< "$catalog" || fail "the catalog does not list the program"
  grep -q '<icon type="cached"' <<< "$catalog" || fail "the catalog shows no icon of the program"
else
  echo "appstream-compose is not installed: the software-centre catalog is not checked"
fi
# One element per line in our own file: the values are read with sed.
values() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | sort; }
desktop="$ROOT/usr/share/applications/$(values launchable)"
[ -f "$desktop" ] || fail "the launchable $desktop is not in the package"
[ "$(values mediatype)" = "$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)" ] ||
  fail "the metainfo's media types are not the desktop entry's"
[ "$(values mediatype)" = "$(sed -n 's|.*<mime-type type="\([^"]*\)".*|\1|p' "$ROOT"/usr/share/mime/packages/*.xml | sort)" ] ||
  fail "the metainfo's media types are not the package's file types"
[ "$(values binary)" = "$(ls "$ROOT/usr/bin" | sort)" ] || fail "the metainfo's binaries are not the package's programs"
# The screenshots are the guide's pictures, published under their installed names.
pictures="$(values image)"
[ -n "$pictures" ] || fail "the metainfo shows no screenshot"
for url in $pictures; do
  picture="${url#https://*/}"
  [ -f "$ROOT/usr/share/quonpatch/$picture" ] || fail "screenshot $url is not an installed picture"
  grep -qF "src=\"$picture\"" "$ROOT/usr/share/quonpatch/help.html" || fail "screenshot $url is not in the guide"
done

# --- Copyright: machine-readable paragraphs, every licence named has its
# text, and the project's licence is LICENSE word for word.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  fail "the copyright file is not in the machine-readable format"
# Prints "F pattern" for each Files pattern but the catch-all, "U name" for
# each licence a Files paragraph names without its text, "T name" for each
# licence text; fails on a Files paragraph without Copyright or License.
awk '
  function flush() {
    if (files != "" && !(copyright && license)) { print "E " files; }
    if (files != "") { n = split(files, f, " "); for (i = 1; i <= n; i++) if (f[i] != "*") print "F " f[i]; }
    if (license != "") print (body ? "T " : (files != "" ? "U " : "T ")) license;
    files = ""; license = ""; copyright = 0; body = 0; field = "";
  }
  /^$/ { flush(); next }
  /^[A-Za-z-]+:/ { field = $1; value = substr($0, length($1) + 2); sub(/^ +/, "", value)
                   if (field == "Files:") files = value
                   if (field == "Copyright:") copyright = 1
                   if (field == "License:") license = value
                   next }
  /^ / { if (field == "Files:") files = files " " $0; if (field == "License:") body = 1 }
  END { flush() }' "$copyright" > "$OUT/paragraphs"
! grep '^E ' "$OUT/paragraphs" || fail "a Files paragraph lacks Copyright or License"
while read -r name; do
  grep -qxF "T $name" "$OUT/paragraphs" || fail "the copyright file names licence $name without its text"
done < <(sed -n 's/^U //p' "$OUT/paragraphs")
words() { tr -s ' \n' '\n\n' | grep -vx -e '\.' -e '' | tr '\n' ' '; }
expat="$(awk '/^License: Expat$/ && !files { on = 1; next } on && /^ / { print; next } { on = 0 } /^Files:/ { files = 1 } /^$/ { files = 0 }' "$copyright" | words)"
[ -n "$expat" ] && [ "$expat" = "$(sed -n '/^Permission/,$p' "$SOURCE/LICENSE" | words)" ] ||
  fail "the copyright's Expat text is not LICENSE's"

# Code from outside the source tree in the programs: every file the debug
# line tables name (inline and template code of the libraries' headers) and
# the compiler's start-up files falls under a Files paragraph of its own.
mapfile -t patterns < <(sed -n 's/^F //p' "$OUT/paragraphs")
covered() { local pattern; for pattern in "${patterns[@]}"; do [[ "$1" == $pattern ]] && return 0; done; return 1; }
compiled_in="$(for program in "$ROOT"/usr/bin/*; do
  readelf -W --debug-dump=decodedline "$BUILD/${program##*/}" 2> /dev/null | sed -n 's|^\(/[^ ]*\):$|\1|p'
done | grep -v -e "^$SOURCE/" -e "^$BUILD/" | sort -u)"
if [ -z "$compiled_in" ]; then
  echo "the programs in $BUILD carry no debug line tables: their headers are not checked against the copyright file"
fi
compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:FILEPATH=//p' "$BUILD/CMakeCache.txt")"
for piece in Scrt1.o crti.o crtn.o crtbeginS.o crtendS.o libgcc.a libc_nonshared.a; do
  found="$("$compiler" -print-file-name="$piece")"
  [ "$found" != "$piece" ] || fail "$compiler does not say where its $piece is"
  compiled_in+=$'\n'"$(realpath "$found")"
done
while read -r file; do
  [ -n "$file" ] || continue
  covered "${file#/}" || fail "$file is compiled into the programs, but the copyright file names no licence for it"
done <<< "$compiled_in"
echo "$deb: Version: $version; Depends: $depends"
