#!/bin/sh
# Runs a program on an Xvfb display of its own: RunOnXvfb.sh [-s "<Xvfb options>"] <program> [arguments...]
# The server picks a free display number itself (-displayfd) and tells it once it accepts
# clients, so runs started side by side never share a display or race for one's number, as
# runs of xvfb-run -a do.
set -eu
options="-screen 0 1280x1024x24"
if [ "${1:-}" = -s ]; then
    options=$2
    shift 2
fi
work=$(mktemp -d)
server=
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkfifo "$work/number"
# shellcheck disable=SC2086 # the options are words for the server
Xvfb -displayfd 3 -nolisten tcp $options 3>"$work/number" >"$work/server.log" 2>&1 &
server=$!
if ! read -r number <"$work/number"; then
    echo "$0: Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit "$status"
