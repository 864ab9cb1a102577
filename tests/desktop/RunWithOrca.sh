#!/bin/sh
# Runs a test program on a display of its own (Xvfb) under openbox, with a session bus, the
# accessibility bus and the Orca screen reader on it, speaking to no server; the program finds
# Orca's debug file, where each utterance is a line "SPEECH OUTPUT: '…'", in ZALVORA_ORCA_LOG:
# RunWithOrca.sh <program> [arguments...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Orca writes to its settings folder and home: a copy of its own for each run.
cp -r "$here/orca" "$work/orca"
mkdir -p "$work/home"
exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/home" \
    ZALVORA_ORCA_LOG="$work/orca.log" LANG=ru_RU.UTF-8 LANGUAGE=ru \
    "$here/../support/RunOnXvfb.sh" -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    # Orca refuses to start beside another Orca of the same user, whatever its display: a run
    # of another build waits for the one before it to end.
    for i in $(seq 300); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    orca -u "$0/orca" --debug-file="$ZALVORA_ORCA_LOG" >"$0/orca.out" 2>&1 &
    reader=$!
    status=0
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
    # Orca ends by taking its leave of the accessibility bus: it is asked first, while the bus is
    # still there, and ended for good if it has not gone within 5 s (Orca 48 now and then hangs in
    # its own shutdown), since one that waits would hold every later run of the test behind it.
    kill "$reader" 2>/dev/null || true
    (sleep 5; kill -KILL "$reader") >/dev/null 2>&1 &
    deadline=$!
    wait "$reader" 2>/dev/null || true
    kill "$deadline" 2>/dev/null || true
    kill "$wm" "$launcher" 2>/dev/null || true
    exit "$status"
' "$work" "$@"
