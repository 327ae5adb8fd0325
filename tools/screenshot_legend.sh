#!/usr/bin/env bash
# Takes docs/screenshot_legend.png: the program, run from a scratch copy of its folder whose
# lesson index has a ninth unit of 20 formulas (four shipped units joined), loads that unit
# under Xvfb with a window manager, so the legend must follow a list scrolled to its end.
# Usage: tools/screenshot_legend.sh [build-dir]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
cd "$(dirname "$0")/.."
if [ -z "${KAZNEL_SHOT_IN_X:-}" ]; then
  export KAZNEL_SHOT_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/kaznel" "$build"/*.txt "$build"/*.dat "$build/index.ind" "$folder/"
cat "$build/ax2plus.dat" "$build/ax2minus.dat" "$build/ax2frac.dat" "$build/domain.dat" \
  > "$folder/twenty.dat"
printf '"9. まとめ（20の式）",twenty\r\n' | iconv -f UTF-8 -t CP932 >> "$folder/index.ind"

openbox --sm-disable & wm=$!
"$folder/kaznel" & pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$folder"' EXIT
wid=$(xdotool search --sync --onlyvisible --name Kaznel | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
# lstTangen's rows are 13 pixels high, the first centred 29 pixels below the window's Y.
xdotool mousemove $((X + 42)) $((Y + 29 + 13 * 8)) click 1; sleep 1.5
# Park the pointer on the grid, away from the lists, so that nothing but the load moves them.
xdotool mousemove $((X + 462)) $((Y + 220)); sleep 0.3
import -window "$wid" -depth 8 docs/screenshot_legend.png
