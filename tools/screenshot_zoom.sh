#!/usr/bin/env bash
# Takes docs/screenshot_zoom100.png and docs/screenshot_zoom200.png on a large screen: enters
# formulas at 100 % with xdotool, hides one curve, begins a domain input (its dotted parabola
# shows), then zooms to 200 % with Ctrl+= twice and ends the input there with the mouse. Puts
# the two pictures side by side in docs/screenshot_zoom_side_by_side.png.
# Usage: tools/screenshot_zoom.sh [build-dir]
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
if [ -z "${KAZNEL_SHOT_IN_X:-}" ]; then
  export KAZNEL_SHOT_IN_X=1
  exec xvfb-run -a -s "-screen 0 2560x1600x24" sh -c 'openbox --sm-disable & sleep 1; exec "$0" "$1"' "$0" "$build"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# A settings folder of its own, so that the zoom of the user's last run plays no part.
export XDG_CONFIG_HOME="$(mktemp -d)"

"$build/kaznel" --scale 100 & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(xdotool search --sync --onlyvisible --name Kaznel | head -1)
sleep 0.5

zoom=1
# The window's client area on the screen (xwininfo is exact under a window manager too).
measure() {
  X=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $NF}')
  Y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $NF}')
  HEIGHT=$(xwininfo -id "$wid" | awk '/Height:/ {print $NF}')
  menu=$(awk -v h="$HEIGHT" -v z="$zoom" 'BEGIN { printf "%d", h - 400 * z }')
}
# Window pixels for design pixels: the middle of the block that shows design pixel $1.
at() { awk -v p="$1" -v z="$zoom" 'BEGIN { printf "%d", (p + 0.5) * z }'; }
frame() { awk -v z="$zoom" 'BEGIN { printf "%d", z + 0.5 }'; }
# Grid point (x, y) on pctCood, which lies at 304, 64 with its frame.
press() {
  local f; f=$(frame)
  xdotool mousemove $((X + $(at 304) + f + $(at $((160 + 16 * $1))) - $(at 0))) \
    $((Y + menu + $(at 64) + f + $(at $((160 - 16 * $2))) - $(at 0)))
  sleep 0.1; xdotool click 1; sleep 0.3
}
option() { xdotool mousemove $((X + $(at 14))) $((Y + menu + $(at $1))) click 1; sleep 0.3; }

measure
press 2 1                                      # 全域: y=1/4x^2
press -1 -3                                    # y=-3x^2
option 233; press 3 6; press 1 0; press 5 0    # 変域(a≦x≦b): y=2/3x^2 (1≦x≦5)
option 265; press -3 -4; press -1 4            # 頂点が原点以外: y=2(x+3)^2-4
# lstShiki lies at 176, 64: a click on its second row hides the curve of y=-3x^2.
xdotool mousemove $((X + $(at 200))) $((Y + menu + $(at 64) + $(at 30))) click 1; sleep 0.3
option 249; press 4 4                          # 変域(x≧a x≦a): first click only
sleep 0.3
import -window "$wid" docs/screenshot_zoom100.png

xdotool key ctrl+equal; sleep 0.5
xdotool key ctrl+equal; sleep 1
zoom=2
measure
press 1 0; press 6 0                           # ends the input: y=1/4x^2 (x≧1)
xdotool mousemove $((X + $(at 500))) $((Y + menu + $(at 40))); sleep 0.3
import -window "$wid" docs/screenshot_zoom200.png
convert docs/screenshot_zoom100.png docs/screenshot_zoom200.png -background white -gravity north \
  +append docs/screenshot_zoom_side_by_side.png
