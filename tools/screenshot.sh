#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the program under Xvfb and enters a few formulas in
# different modes with xdotool, as a pupil would; then, in a second run, loads the last lesson
# unit for docs/screenshot_unit.png. Usage: tools/screenshot.sh [build-dir]
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
if [ -z "${KAZNEL_SHOT_IN_X:-}" ]; then
  export KAZNEL_SHOT_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

start() {
  "$build/kaznel" & pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  wid=$(xdotool search --sync --onlyvisible --name Kaznel | head -1)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  menu=$((HEIGHT - 400))  # the client area below the menu bar is 400 pixels high
}
start

# Grid point (x, y) on pctCood: the picture box lies at 304, 64 with a one-pixel frame.
press() {
  xdotool mousemove $((X + 305 + 160 + 16 * $1)) $((Y + menu + 65 + 160 - 16 * $2))
  sleep 0.1; xdotool click 1; sleep 0.2
}
option() { xdotool mousemove $((X + 14)) $((Y + menu + $1)) click 1; sleep 0.2; }

press 2 1                                      # 全域: y=1/4x^2
press -1 -3                                    # y=-3x^2
option 233; press 3 6; press 1 0; press 5 0    # 変域(a≦x≦b): y=2/3x^2 (1≦x≦5)
option 249; press -2 -1; press -2 0; press 4 0 # 変域(x≧a x≦a): y=-1/4x^2 (x≧-2)
option 265; press -3 -4; press -1 4            # 頂点が原点以外: y=2(x+3)^2-4
option 265; press 4 2; press 2 1               # y=-1/4(x-4)^2+2
xdotool mousemove $((X + 305 + 160 + 16 * 5)) $((Y + menu + 65 + 160 - 16 * 3)); sleep 0.3
import -window "$wid" docs/screenshot.png
kill $pid; wait $pid 2>/dev/null || true

# lstTangen lies at 8, 24 with rows about 13 pixels high: the eighth unit.
start
xdotool mousemove $((X + 40)) $((Y + menu + 25 + 13 * 7 + 6)) click 1; sleep 1.5
import -window "$wid" docs/screenshot_unit.png
