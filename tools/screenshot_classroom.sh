#!/usr/bin/env bash
# Takes docs/screenshot_classroom.png: the window maximised on a projector's screen of
# 1920 x 1080 (under openbox), with a lesson's formulas loaded and one curve hidden.
# Usage: tools/screenshot_classroom.sh [build-dir]
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."
if [ -z "${KAZNEL_SHOT_IN_X:-}" ]; then
  export KAZNEL_SHOT_IN_X=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'openbox --sm-disable & sleep 1; exec "$0" "$1"' "$0" "$build"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# A settings folder of its own, so that the zoom of the user's last run plays no part.
export XDG_CONFIG_HOME="$(mktemp -d)"
# No unsaved formulas of an earlier run to offer.
export XDG_STATE_HOME="$(mktemp -d)"

"$build/kaznel" --scale 100 "$build/domain.dat" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(xdotool search --sync --onlyvisible --name Kaznel | head -1)
sleep 1
# At 100 % the window holds the designed area exactly, below the menu bar.
X=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {print $NF}')
Y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/ {print $NF}')
H=$(xwininfo -id "$wid" | awk '/Height:/ {print $NF}')
top=$((Y + H - 400))
# lstShiki lies at 176, 64: a click on its second row hides that curve.
xdotool mousemove $((X + 200)) $((top + 64 + 20)) click 1; sleep 0.4
# The arrow keys move to the fourth row and typeset its formula, hiding nothing.
xdotool key Down Down; sleep 0.4
# openbox maximises a window on a double click on its title bar.
xdotool mousemove $((X + 300)) $((Y - 10)) click --repeat 2 --delay 80 1
sleep 2
xdotool mousemove 1900 1060; sleep 0.5
import -window root docs/screenshot_classroom.png
