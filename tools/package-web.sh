#!/usr/bin/env bash
# Packs the browser edition for a school's web server: builds the site (build-web/site/) and
# writes kaznel-web-VERSION.zip of it into OUTPUT_DIR (default: the current folder). The zip
# holds the site's top at its top, with LICENSE and NOTICES.txt (the notices of the
# third-party code in kaznel.wasm); files carry the time of the newest changelog entry, so that
# the same sources give the same zip. A school unpacks it into any folder its server serves and
# may add its own units in units/ (index.ind and the .dat files it names).
#   tools/package-web.sh [OUTPUT_DIR]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-.}"
out=$(cd "${1:-.}" && pwd)

cd "$src"
source tools/setup.sh
kaznel_install_packages cmake ninja-build emscripten nodejs dpkg-dev
kaznel_build_web >/dev/null
version=$(sed -n 's/^project(Kaznel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mtime=$(date -u -d "@$(dpkg-parsechangelog -l packaging/changelog -STimestamp)" '+%Y-%m-%d %H:%M:%S')
zip=$out/kaznel-web-$version.zip
rm -f "$zip"
cd build-web/site
find . -type f ! -path './units/*' -printf '%P\n' | LC_ALL=C sort >"$out/.kaznel-web-files"
cmake -E tar cf "$zip" --format=zip --mtime="$mtime UTC" --files-from="$out/.kaznel-web-files"
rm -f "$out/.kaznel-web-files"
echo "$zip"
