#!/usr/bin/env bash
# Installs the built program into a temporary prefix (and through DESTDIR), checks the tree and
# its desktop files with the freedesktop validators, and runs the installed binary from there:
# its command line, and offscreen with a probe (program_probe.cpp) that works its controls.
#   install_test.sh BUILD_DIR PROBE_LIBRARY APP_ID VERSION MODULE_DIR
set -euo pipefail
build=$1 probe=$2 id=$3 version=$4 modules=$5

tmp=$(mktemp -d)
cleanup() { chmod -R u+w "$tmp" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
chmod 755 "$tmp"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check_equal() {  # what expected actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "== the install tree"
expected_tree=$(sort <<TREE
bin/kaznel
$modules/kaznel_print.so
share/applications/$id.desktop
share/doc/kaznel/changelog.Debian.gz
share/doc/kaznel/copyright
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/22x22/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/kaznel/ax2frac.dat
share/kaznel/ax2minus.dat
share/kaznel/ax2plus.dat
share/kaznel/domain.dat
share/kaznel/edit.txt
share/kaznel/halfline.dat
share/kaznel/index.ind
share/kaznel/learn.txt
share/kaznel/movex.dat
share/kaznel/movey.dat
share/kaznel/usage.txt
share/kaznel/vertex.dat
share/lintian/overrides/kaznel
share/man/man1/kaznel.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
TREE
)
tree_of() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | sort); }
check_equal "files under the prefix" "$expected_tree" "$(tree_of "$prefix")"
[ -x "$prefix/bin/kaznel" ] || fail "bin/kaznel is not executable"
# The tests run the program with the hardening that the package ships. FORTIFY and the
# control-flow note cannot be judged from the program (see package_test.sh, which checks
# FORTIFY in the package build's compile commands).
hardening-check --nocfprotection --nofortify "$prefix/bin/kaznel" || fail "hardening-check"
DESTDIR=$tmp/staged cmake --install "$build" --prefix /usr >/dev/null
check_equal "files staged through DESTDIR" "$expected_tree" "$(tree_of "$tmp/staged/usr")"

for size in 16 22 24 32 48; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  # Width and height stand big-endian in the PNG header's IHDR chunk, bytes 16 to 23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  check_equal "icon size" "$size $size" "$w $h"
done

echo "== the desktop entry, the MIME type and the metainfo"
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for line in "Exec=kaznel %f" "StartupWMClass=kaznel" "Icon=$id" "Categories=Education;Math;" \
  "MimeType=application/x-kaznel-formulas;"; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
grep -q '^Name\[ja\]=' "$desktop" || fail "desktop entry lacks Name[ja]"
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo launchable"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo release"
grep -q "<screenshot.*>" "$metainfo" || fail "metainfo screenshot"
grep -qF "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo licence"
# Every paragraph of the description has its Japanese translation after it.
check_equal "Japanese paragraphs" "$(grep -c '^ *<p>' "$metainfo")" \
  "$(grep -c '^ *<p xml:lang="ja">' "$metainfo")"
# The MIME package must compile into a database that maps *.usd to the type.
cp -r "$prefix/share/mime" "$tmp/mime"
update-mime-database "$tmp/mime" 2>/dev/null || fail "update-mime-database"
grep -qxF "50:application/x-kaznel-formulas:*.usd" "$tmp/mime/globs2" || fail "MIME glob"

echo "== the command line, without a display"
kaznel=$prefix/bin/kaznel
bare() { env -i PATH=/usr/bin:/bin HOME="$tmp" "$kaznel" "$@"; }
check_equal "--version" "Kaznel $version" "$(bare --version)"
# The desktop entry's command, as the desktop runs it: by name, from PATH.
check_equal "kaznel from PATH" "Kaznel $version" \
  "$(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$tmp" kaznel --version)"
bare --help | grep -q "^使い方: kaznel \[オプション\] \[FILE\]" || fail "--help"
set +e
bare --no-such-option >"$tmp/out" 2>"$tmp/err"
code=$?
set -e
check_equal "exit code of an unknown option" 2 "$code"
grep -q "Unknown option 'no-such-option'" "$tmp/err" || fail "unknown option message"
grep -q "^使い方: " "$tmp/err" || fail "usage after an unknown option"
[ -s "$tmp/out" ] && fail "standard output after an unknown option"

echo "== the installed program, offscreen"
# An ordinary user's session: home, settings and caches in the temporary folder. When the
# tests run as root, the program runs as user 65534, for whom the prefix is read-only.
user=()
if [ "$(id -u)" -eq 0 ]; then user=(setpriv --reuid 65534 --regid 65534 --clear-groups); fi
cp "$probe" "$tmp/probe.so"
chmod 644 "$tmp/probe.so"
preload=$tmp/probe.so
# A sanitizer build's runtime must stay first; it allows the probe beside it.
if ldd "$kaznel" | grep -q libasan; then export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0; fi
session() {  # NAME: a fresh home and a working folder for one run
  home=$tmp/$1/home work=$tmp/$1/desk
  mkdir -p "$home" "$work/lists" "$tmp/$1/runtime"
  chmod 700 "$tmp/$1/runtime"
  [ ${#user[@]} -eq 0 ] || chown -R 65534:65534 "$tmp/$1"
}
run_installed() {  # NAME ARGS...: runs the installed program in session NAME with the probe
  local name=$1
  shift
  (cd "$tmp/$name/desk" && "${user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$tmp/$name/runtime" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$preload" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} KAZNEL_PROBE_REPORT="$tmp/$name/report" \
    "${probe_env[@]}" "$kaznel" "$@") || fail "$name: the program ended with $?"
  echo "-- report of $name:"
  cat "$tmp/$name/report"
}
field() { grep "^$2=" "$tmp/$1/report" | cut -d= -f2- || true; }

titles=$(iconv -f CP932 -t UTF-8 "$prefix/share/kaznel/index.ind" | tr -d '\r' |
  sed -e 's/,[^,]*$//' -e 's/^"\(.*\)"$/\1/')

# 1. A file named on the command line (relative to the current folder) is opened, and the
#    list is saved into the documents folder, the prefix being read-only for the user.
session read-only
[ ${#user[@]} -gt 0 ] || chmod -R a-w "$prefix"
cp "$prefix/share/kaznel/movex.dat" "$tmp/read-only/desk/lists/移動.usd"
[ ${#user[@]} -eq 0 ] || chown 65534:65534 "$tmp/read-only/desk/lists/移動.usd"
probe_env=(KAZNEL_PROBE_SAVE_AS=saved)
touch "$tmp/before-runs"
run_installed read-only lists/移動.usd
check_equal "lesson units" 8 "$(field read-only units | head -1)"
check_equal "lesson unit titles" "$titles" "$(field read-only unit | head -8)"
check_equal "file label" "移動.usd" "$(field read-only file | head -1)"
check_equal "formulas" "5" "$(field read-only formulas | head -1)"
check_equal "first formula" "y=x^2" "$(field read-only formula | head -1)"
check_equal "boxes" "" "$(field read-only box)"
check_equal "save dialog's folder" "$home/Documents/Kaznel" "$(field read-only savedir)"
cmp -s "$home/Documents/Kaznel/saved.usd" "$tmp/read-only/desk/lists/移動.usd" ||
  fail "the saved file differs from the loaded one"
check_equal "end" "done" "$(field read-only end)"
check_equal "files written into the prefix" "" "$(find "$prefix" -newer "$tmp/before-runs")"
chmod -R u+w "$prefix"

# 2. As the prefix's owner: a missing file on the command line gives the missing-file box; a
#    lesson unit then loads from the installed material and is saved into the documents
#    folder, although the prefix is writable: an installed copy keeps out of its own tree.
user=()
session missing
probe_env=(KAZNEL_PROBE_UNIT=7 KAZNEL_PROBE_SAVE_AS=unit KAZNEL_PROBE_PRINT=1)
run_installed missing nothing.usd
check_equal "missing-file box" "ファイル$tmp/missing/desk/nothing.usdがありません" \
  "$(field missing box)"
check_equal "formulas after the missing file" "0" "$(field missing formulas | head -1)"
check_equal "file label after the unit" "vertex.dat" "$(field missing file | sed -n 2p)"
check_equal "save dialog's folder" "$home/Documents/Kaznel" "$(field missing savedir)"
cmp -s "$home/Documents/Kaznel/unit.usd" "$prefix/share/kaznel/vertex.dat" ||
  fail "the saved unit differs from its file"
check_equal "files written into the prefix" "" "$(find "$prefix" -newer "$tmp/before-runs")"
# Printing comes from its module in the prefix's module folder, loaded at the first print.
check_equal "printing library before the print" "not loaded" "$(field missing printing | head -1)"
check_equal "print preview" "shown" "$(field missing preview)"
# At start, the pictures and the menu bar's own icon are read as PNG, which needs no image
# plugin (the save dialog's folder icons may load them later).
check_equal "image plugins at start" "not loaded" "$(field missing "image plugins" | head -1)"
check_equal "printing library after the print" "loaded" "$(field missing printing | tail -1)"

# 3. A school's units folder and a broken one on XDG_DATA_DIRS, which also names the shipped
#    folder: the shipped units are listed once, then the school's, and the broken index hides
#    nothing. --list-units prints the list that the window shows.
echo "== lesson units of XDG_DATA_DIRS"
school=$tmp/school/kaznel broken=$tmp/broken/kaznel
mkdir -p "$school" "$broken"
printf '"学校の単元",unit1\r\n"Second, too",unit2\r\n' | iconv -f UTF-8 -t CP932 >"$school/index.ind"
cp "$prefix/share/kaznel/movex.dat" "$school/unit1.dat"
printf '"Broken,broken\r\n' >"$broken/index.ind"
dirs=$tmp/broken:$tmp/school:$prefix/share
files=$(iconv -f CP932 -t UTF-8 "$prefix/share/kaznel/index.ind" | tr -d '\r' | sed -e 's/^.*,//')
expected_units=$( {
  paste <(echo "$titles") <(sed "s|.*|$prefix/share/kaznel/&.dat|" <<<"$files")
  printf '学校の単元\t%s\nSecond, too\t%s\n' "$school/unit1.dat" "$school/unit2.dat"
} | nl -w1 -s$'\t')
set +e
env -i PATH=/usr/bin:/bin HOME="$tmp" XDG_DATA_DIRS="$dirs" "$kaznel" --list-units \
  >"$tmp/list-units.out" 2>"$tmp/list-units.err"
code=$?
set -e
check_equal "--list-units" "$expected_units" "$(cat "$tmp/list-units.out")"
check_equal "--list-units on a broken index" \
  "kaznel: $broken/index.ind: 1行目が正しくありません（その前の単元は一覧にあります）" \
  "$(cat "$tmp/list-units.err")"
check_equal "exit code of --list-units on a broken index" 1 "$code"
session units
probe_env=(XDG_DATA_DIRS="$dirs" KAZNEL_PROBE_UNIT=8)
run_installed units
check_equal "lesson units with the school's" 10 "$(field units units | head -1)"
check_equal "the window's unit list" "$(cut -f2 "$tmp/list-units.out")" "$(field units unit | head -10)"
check_equal "box of the broken index" "ファイル$broken/index.indの1行目が正しくありません" \
  "$(field units box)"
check_equal "the school's unit loaded" "unit1.dat" "$(field units file | sed -n 2p)"
check_equal "formulas of the school's unit" "$(field read-only formulas | head -1)" \
  "$(field units formulas | sed -n 2p)"

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "all checks passed"
