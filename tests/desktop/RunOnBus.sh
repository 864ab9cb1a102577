#!/bin/sh
# Runs a test program on a display of its own (Xvfb) with a session bus and the accessibility bus
# on it, Qt's bridge to that bus switched on as a screen reader would:
# RunOnBus.sh [--screen <width>x<height>] <program> [arguments...]
set -eu
screen=1280x1024
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
here=$(dirname "$0")
exec "$here/../support/RunOnXvfb.sh" -s "-screen 0 ${screen}x24" dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    status=0
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
    kill "$launcher" 2>/dev/null || true
    exit "$status"
' sh "$@"
