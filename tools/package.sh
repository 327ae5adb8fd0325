#!/usr/bin/env bash
# Builds the Debian package kaznel_<version>_<architecture>.deb: a clean configure and Release
# build of the program alone (no tests, no benchmarks), packed by CPack with the dependencies
# that dpkg-shlibdeps finds plus the fonts. The package goes into OUTPUT_DIR (default: the
# current folder).
#   tools/package.sh [OUTPUT_DIR]
#   tools/package.sh --from BUILD_DIR [OUTPUT_DIR]   packs an existing build tree instead
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
from=
if [ "${1:-}" == --from ]; then
  from=$(cd "$2" && pwd)
  shift 2
fi
mkdir -p "${1:-.}"
out=$(cd "${1:-.}" && pwd)

source "$src/tools/setup.sh"
kaznel_install_packages

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$from" ]; then
  from=$work/build
  cmake -S "$src" -B "$from" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAZNEL_BUILD_TESTS=OFF \
    -DKAZNEL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$from"
fi
cpack --config "$from/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; exit 1; }
cp "$work"/package/*.deb "$out"/
ls "$out"/kaznel_*.deb
