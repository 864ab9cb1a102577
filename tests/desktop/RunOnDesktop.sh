#!/bin/sh
# Runs a test program on a display of its own (Xvfb) under the openbox window manager, with a
# session bus as every desktop has, at the scale factor given:
# RunOnDesktop.sh <scale> <program> [arguments...]
set -eu
scale=$1
shift
here=$(dirname "$0")
exec "$here/../support/RunOnXvfb.sh" -s "-screen 0 2560x1600x24" dbus-run-session -- sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # The manager owns the screen once it has set its supporting window.
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    status=0
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$0" "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    exit "$status"
' "$scale" "$@"
