#!/usr/bin/env bash
# Builds the Debian package kaznel_<version>-<revision>_<architecture>.deb and its debug
# symbols kaznel-dbgsym_..._<architecture>.ddeb: a clean configure and Release build of the
# program alone (no tests, no benchmarks, no tools) with Debian's build flags
# (dpkg-buildflags, all hardening on) and without -Werror, packed by CPack with the
# dependencies that dpkg-shlibdeps finds plus the fonts. SOURCE_DATE_EPOCH is the time of the
# newest entry of packaging/changelog and the build folder's name is mapped away, so that two
# builds of the same sources give byte-identical packages. The packages go into OUTPUT_DIR
# (default: the current folder); the build installs only the Debian packages a build needs.
#   tools/package.sh [OUTPUT_DIR]
#   tools/package.sh --check-reproducible [OUTPUT_DIR]   builds twice, in two folders, and
#                                                        fails unless the packages are equal
#   tools/package.sh --keep-build DIR [OUTPUT_DIR]       builds in DIR/build and keeps it
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
check= keep=
while [ $# -gt 0 ]; do
  case $1 in
    --check-reproducible) check=1 ;;
    --keep-build) mkdir -p "$2" && keep=$(cd "$2" && pwd) && shift ;;
    *) break ;;
  esac
  shift
done
mkdir -p "${1:-.}"
out=$(cd "${1:-.}" && pwd)

source "$src/tools/setup.sh"
kaznel_install_packages "${KAZNEL_BUILD_PACKAGES[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/packaging/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
# rcc writes each picture's time into the program; the checkout's times differ between clones.
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH

# build_package DIR: builds and packs into DIR/package.
build_package() {
  local dir=$1
  local build=$dir/build
  # dpkg-buildflags maps the folder it is called from to "."; the build folder is mapped too.
  local CPPFLAGS CXXFLAGS LDFLAGS
  CPPFLAGS=$(cd "$src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
  CXXFLAGS=$(cd "$src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
  LDFLAGS=$(cd "$src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
  CXXFLAGS="$CXXFLAGS -ffile-prefix-map=$build=build"
  # CMake takes no CPPFLAGS, so they go with the compiler's flags; Release's own -O3 would
  # override Debian's -O2.
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" -DKAZNEL_WERROR=OFF \
    -DKAZNEL_BUILD_TESTS=OFF -DKAZNEL_BUILD_BENCH=OFF >/dev/null
  # What the install tree holds, and nothing else.
  cmake --build "$build" --target kaznel kaznel_data kaznel_icons kaznel_docs
  (cd "$dir" && cpack --config "$build/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log") ||
    { cat "$dir/cpack.log" >&2; return 1; }
  for ddeb in "$dir"/package/*.ddeb; do fix_debug_md5sums "$ddeb"; done
}

# fix_debug_md5sums DDEB: CPack writes the debug package's md5sums with the absolute paths of
# its staging folder, where dpkg wants paths relative to the root (and a second build in
# another folder would differ). The package is packed again with those paths mended.
fix_debug_md5sums() {
  local ddeb=$1 tree
  tree=$(mktemp -d)
  dpkg-deb -R "$ddeb" "$tree/unpacked"
  sed -i 's|^\([0-9a-f]*\)  .*-dbgsym/|\1  |' "$tree/unpacked/DEBIAN/md5sums"
  dpkg-deb --root-owner-group -Zxz --build "$tree/unpacked" "$ddeb" >/dev/null
  rm -rf "$tree"
}

first=${keep:-$work/first}
build_package "$first"
if [ -n "$check" ]; then
  build_package "$work/second"
  for f in "$first"/package/*.deb "$first"/package/*.ddeb; do
    if ! cmp -s "$f" "$work/second/package/$(basename "$f")"; then
      # Both are kept for a closer look (diffoscope, or readelf on what they hold).
      cp "$f" "$out/$(basename "$f").first"
      cp "$work/second/package/$(basename "$f")" "$out/$(basename "$f").second"
      echo "$(basename "$f") differs between two builds; both are in $out" >&2
      exit 1
    fi
  done
  echo "two builds gave byte-identical packages"
fi
cp "$first"/package/*.deb "$first"/package/*.ddeb "$out"/
ls "$out"/kaznel_*.deb "$out"/kaznel-dbgsym_*.ddeb
