#!/usr/bin/env bash
# Builds the Debian package as it ships, with tools/package.sh (a clean Release build with
# Debian's hardened flags, not the development tree), and checks it: its control fields, the
# exact list of its files, the debug symbols split off into the .ddeb, hardening-check on the
# program and lintian --pedantic. Heavy (a whole build), so CI runs it once, outside ctest.
#   package_test.sh [--check-reproducible]   the option also builds twice and compares
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
id=org.kaznel.Kaznel
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check_equal() {  # what expected actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

source "$src/tools/setup.sh"
kaznel_install_packages lintian devscripts
"$src/tools/package.sh" "$@" --keep-build "$tmp/kept" "$tmp/out"

version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -SVersion)
upstream=$(sed -n 's/^project(Kaznel VERSION \([0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")
check_equal "the change log's version of the program" "$upstream" "${version%-*}"
arch=$(dpkg --print-architecture)
deb=$tmp/out/kaznel_${version}_$arch.deb
ddeb=$tmp/out/kaznel-dbgsym_${version}_$arch.ddeb
check_equal "packages built" "$deb $ddeb" "$(echo "$tmp"/out/*.deb "$tmp"/out/*.ddeb)"

echo "== control fields"
check_equal "package name" kaznel "$(dpkg-deb -f "$deb" Package)"
check_equal "package version" "$version" "$(dpkg-deb -f "$deb" Version)"
check_equal "package architecture" "$arch" "$(dpkg-deb -f "$deb" Architecture)"
check_equal "section" education "$(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-ipafont-gothic \
  fonts-ipafont-mincho qt6-translations-l10n; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
check_equal "description lines over 80 characters" "" \
  "$(dpkg-deb -f "$deb" Description | awk 'length > 80')"

echo "== the files"
# The print module, in the program's private folder of the architecture's library folder.
module=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/kaznel/kaznel_print.so
listing=$(dpkg-deb -c "$deb")
packed=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$listing" | sort)
expected=$( {
  printf '%s\n' /usr/bin/kaznel "$module" /usr/share/applications/$id.desktop \
    /usr/share/doc/kaznel/changelog.Debian.gz /usr/share/doc/kaznel/copyright \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/kaznel.1.gz \
    /usr/share/lintian/overrides/kaznel \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/mime/packages/$id.xml
  for size in 16 22 24 32 48; do echo "/usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done
  (cd "$src/resources/data" && printf '/usr/share/kaznel/%s\n' *)
} | sort)
check_equal "files in the package" "$expected" "$packed"
awk '$2 != "root/root" { exit 1 }' <<<"$listing" || fail "files not owned by root"
grep -q '^-rwxr-xr-x .* \./usr/bin/kaznel$' <<<"$listing" || fail "usr/bin/kaznel mode"
dpkg-deb -x "$deb" "$tmp/unpacked"
cmp -s "$src/packaging/copyright" "$tmp/unpacked/usr/share/doc/kaznel/copyright" || fail "copyright"
zcat "$tmp/unpacked/usr/share/doc/kaznel/changelog.Debian.gz" >"$tmp/changelog"
check_equal "the change log's newest entry" "$version" \
  "$(dpkg-parsechangelog -l "$tmp/changelog" -SVersion)"

echo "== the program and its debug symbols"
program=$tmp/unpacked/usr/bin/kaznel
debug_files=
for elf in "$program" "$tmp/unpacked$module"; do
  file "$elf" | grep -q ', stripped' || fail "$elf is not stripped"
  build_id=$(readelf -n "$elf" | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p')
  debug_files+="/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"$'\n'
done
check_equal "debug symbols in the .ddeb" "$(sort <<<"${debug_files%$'\n'}")" \
  "$(dpkg-deb -c "$ddeb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)"
check_equal "debug package" kaznel-dbgsym "$(dpkg-deb -f "$ddeb" Package)"
# hardening-check names each protection and fails when one is missing. Two it cannot judge
# here: Debian 12's C library start files carry no CET note, so no program linked with them
# shows control-flow protection; and FORTIFY shows only where the compiler could check a
# call's size, which this program's C++ seldom gives it. FORTIFY is checked in the build's
# compile commands instead.
hardening-check --nocfprotection --nofortify "$program" || fail "hardening-check"
hardening-check --nocfprotection --nofortify "$tmp/unpacked$module" || fail "hardening-check of the module"
commands=$tmp/kept/build/compile_commands.json
grep -q '"command"' "$commands" || fail "no compile commands kept"
check_equal "compile commands without FORTIFY at -O2" "" \
  "$(grep '"command"' "$commands" | grep -v -e '-O2 .*-D_FORTIFY_SOURCE=2' -e '-D_FORTIFY_SOURCE=2 .*-O2')"
check_equal "compile commands at -O3" "" "$(grep '"command"' "$commands" | grep -e '-O3')"
# The program really ran from the package's tree: its command line, without a display.
check_equal "--version of the packed program" "Kaznel $upstream" \
  "$(env -i PATH=/usr/bin:/bin HOME="$tmp" "$program" --version)"

echo "== lintian"
# --pedantic, and every tag that is not information fails the check.
lintian --pedantic --tag-display-limit 0 --fail-on error,warning,pedantic "$deb" ||
  fail "lintian"

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "all checks passed"
