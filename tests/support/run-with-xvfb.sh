#!/usr/bin/env bash
# Runs a command on a private Xvfb display with the openbox window manager,
# then stops both. Usage: run-with-xvfb.sh COMMAND [ARGS...]
set -u
workdir=$(mktemp -d)
trap 'kill $wm_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$workdir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 400); do
    [ -s "$workdir/display" ] && break
    sleep 0.05
done
if [ ! -s "$workdir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(cat "$workdir/display")"
openbox --sm-disable >"$workdir/wm.log" 2>&1 &
wm_pid=$!
# Wait until the window manager owns the screen (slow on a loaded machine).
for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$@"
