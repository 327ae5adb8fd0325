#!/usr/bin/env bash
# Takes docs/screenshot_installed.png: installs the built program into a temporary prefix,
# starts it from there under Xvfb and openbox with a formula file on its command line, as an
# ordinary user (user 65534 when run as root). Usage: tools/screenshot_installed.sh [build-dir]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$(dirname "$0")/.."
if [ -z "${KAZNEL_SHOT_IN_X:-}" ]; then
  export KAZNEL_SHOT_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
mkdir -p "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$tmp/prefix/share/kaznel/vertex.dat" "$tmp/home/頂点.usd"
# The user needs its own copy of the display's key.
cp "${XAUTHORITY:-$HOME/.Xauthority}" "$tmp/xauthority"
user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$tmp/home" "$tmp/runtime" "$tmp/xauthority"
  user=(setpriv --reuid 65534 --regid 65534 --clear-groups)
fi
openbox --sm-disable &
sleep 0.5
(cd "$tmp/home" && "${user[@]}" env HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" XAUTHORITY="$tmp/xauthority" \
  PATH="$tmp/prefix/bin:/usr/bin:/bin" kaznel 頂点.usd) &
xdotool search --sync --onlyvisible --name Kaznel >/dev/null
sleep 1.5
import -window root -depth 8 docs/screenshot_installed.png
