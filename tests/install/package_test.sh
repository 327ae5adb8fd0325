#!/usr/bin/env bash
# Packs the build tree with tools/package.sh --from (the script's clean build is left out: it
# would double the time of a test run) and checks the package against the install tree.
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check_equal() {  # what expected actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

"$src/tools/package.sh" --from "$build" "$tmp/out"
arch=$(dpkg --print-architecture)
deb=$tmp/out/kaznel_${version}_$arch.deb
check_equal "packages built" "$deb" "$(ls "$tmp"/out/*.deb)"

check_equal "package name" kaznel "$(dpkg-deb -f "$deb" Package)"
check_equal "package version" "$version" "$(dpkg-deb -f "$deb" Version)"
check_equal "package architecture" "$arch" "$(dpkg-deb -f "$deb" Architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-ipafont-gothic \
  fonts-ipafont-mincho; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done

# The package holds exactly the files of the install tree under /usr.
DESTDIR=$tmp/staged cmake --install "$build" --prefix /usr >/dev/null
expected=$(cd "$tmp/staged" && find . \( -type f -o -type l \) -printf '/%P\n' | sort)
listing=$(dpkg-deb -c "$deb")
packed=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$listing" | sort)
check_equal "files in the package" "$expected" "$packed"
awk '$2 != "root/root" { exit 1 }' <<<"$listing" || fail "files not owned by root"
grep -q '^-rwxr-xr-x .* \./usr/bin/kaznel$' <<<"$listing" || fail "usr/bin/kaznel mode"

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "all checks passed"
