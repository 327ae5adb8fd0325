#!/bin/sh
# Runs a test program on its own X screen of 1920 x 1080 under the openbox window manager, so
# that windows are placed and framed as on a desktop.
# Usage: with_openbox.sh program [argument...]
if [ -z "${KAZNEL_IN_X:-}" ]; then
  export KAZNEL_IN_X=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
openbox --sm-disable &
wm=$!
sleep 1
"$@"
status=$?
kill "$wm" 2>/dev/null
exit $status
