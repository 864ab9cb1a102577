#!/usr/bin/env bash
# Checks the .deb as a user on a bare Debian 12 gets it: bootstraps a fresh minimal root, installs
# the package there with apt-get and no recommended packages, starts the game in it on an X server
# until its window shows, and opens the About box's home-page link through the root's own xdg-open
# into a stand-in browser. Run as root (debootstrap, chroot and mount need it): make package-check.
# Usage: tools/check-package-root.sh <zalvora_<version>_<arch>.deb> <work folder>
# The mirror is the one this machine's apt uses for bookworm, unless MIRROR names another.
set -euo pipefail

if [[ $# -ne 2 || ! -f $1 ]]; then
    echo "usage: $0 <zalvora .deb> <work folder>" >&2
    exit 2
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "$0: run as root: debootstrap, chroot and mount need it" >&2
    exit 1
fi
missing=()
for tool in debootstrap Xvfb xdotool; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "$0: missing ${missing[*]}; install them with: apt-get install debootstrap xvfb xdotool" >&2
    exit 1
fi

deb=$(realpath "$1")
work=$(realpath -m "$2")
root=$work/root
started=$SECONDS
title="Компьютерная Зальвора"
about_title="Об игре..."
home_page="http://www.example.org/zalvora/"

step() { printf '== %s (%ds)\n' "$*" $((SECONDS - started)); }
fail() { echo "FAILED: $*" >&2; exit 1; }

# The first bookworm source of this machine's apt, in either format of its lists.
mirror_of_this_machine() {
    local file
    {
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f $file ]] || continue
            # deb [options] URI suite components...
            awk '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                              if ($(i + 1) == "bookworm") { print $i; exit } }' "$file"
        done
        for file in /etc/apt/sources.list.d/*.sources; do
            [[ -f $file ]] || continue
            # Stanzas of Types, URIs and Suites fields, separated by blank lines.
            awk -v RS= '{ types = uris = suites = ""
                          n = split($0, lines, "\n")
                          for (l = 1; l <= n; l++) {
                              if (lines[l] ~ /^Types:/) types = " " substr(lines[l], 7) " "
                              if (lines[l] ~ /^URIs:/) uris = substr(lines[l], 6)
                              if (lines[l] ~ /^Suites:/) suites = " " substr(lines[l], 8) " "
                          }
                          if (types ~ / deb / && suites ~ /[ \t]bookworm[ \t]/) { split(uris, u, " "); print u[1]; exit } }' "$file"
        done
    } | head -n 1
}
mirror=${MIRROR:-$(mirror_of_this_machine)}
[[ -n $mirror ]] || fail "this machine's apt has no bookworm source; give one as MIRROR=<url>"

xvfb_pid=
game_pid=
cleanup() {
    if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if mountpoint -q "$root/proc"; then
        umount "$root/proc"
    fi
}
trap cleanup EXIT

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

step "bootstrapping a minimal Debian 12 root from $mirror into $root"
if [[ -d $root ]]; then
    # A root left mounted by an interrupted run keeps its mounts out of the way.
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf --one-file-system "$root"
fi
mkdir -p "$work/debs"
debootstrap --variant=minbase --cache-dir="$work/debs" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap, see $work/debootstrap.log"
mount -t proc proc "$root/proc"

step "installing $(basename "$deb") without recommended packages"
cp "$deb" "$root/tmp/"
{
    in_root apt-get update &&
        in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")"
} >"$work/apt.log" 2>&1 || fail "apt-get install, see $work/apt.log"
# shellcheck disable=SC2016  # dpkg-query's own fields
in_root dpkg-query -W -f='   ${Package} ${Version}\n' zalvora xdg-utils fonts-wine qt6-translations-l10n ||
    fail "a package the game depends on is not installed"
echo "   $(grep -c '^Setting up ' "$work/apt.log") packages set up"
in_root zalvora --version | sed 's/^/   /'

step "a stand-in browser as the default for web and mail links"
mkdir -p "$root/usr/local/bin" "$root/usr/local/share/applications"
cat >"$root/usr/local/bin/stand-in-browser" <<'EOF'
#!/bin/sh
printf '%s\n' "$@" >>/tmp/opened-links
EOF
chmod 755 "$root/usr/local/bin/stand-in-browser"
cat >"$root/usr/local/share/applications/stand-in-browser.desktop" <<'EOF'
[Desktop Entry]
Type=Application
Name=Stand-in browser
Exec=/usr/local/bin/stand-in-browser %u
MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;
NoDisplay=true
EOF
rm -f "$root/tmp/opened-links"
in_root xdg-mime default stand-in-browser.desktop text/html x-scheme-handler/http x-scheme-handler/https \
    x-scheme-handler/mailto
echo "   xdg-mime query default text/html: $(in_root xdg-mime query default text/html)"

# The X server runs outside the root; the game reaches it through its abstract socket.
display=170
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display
step "starting the game in the root on Xvfb $DISPLAY"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -ac >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
mkdir -m 700 "$root/tmp/runtime-root"
in_root DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime-root zalvora >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name "^$title\$" | head -n 1) || fail "no game window, see $work/game.log"
echo "   window $window: $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
if command -v import >/dev/null; then
    import -window root "$work/window.png" && echo "   screenshot: $work/window.png"
fi

step "opening the home-page link of the About box"
# The system menu opens on Alt+Space; its About entry has the mnemonic A. There is no window
# manager: the box's window is its client area, and the link lies on its fifth line of text.
xdotool windowfocus --sync "$window" key alt+space
sleep 0.5
xdotool key a
about=$(timeout 20 xdotool search --sync --name "^$about_title\$" | head -n 1) || fail "no About box"
xdotool mousemove --window "$about" 80 100 click 1
for _ in $(seq 100); do
    [[ -s $root/tmp/opened-links ]] && break
    sleep 0.2
done
opened=$(cat "$root/tmp/opened-links" 2>/dev/null || true)
[[ $opened == "$home_page" ]] || fail "the stand-in browser was given '${opened}', not $home_page"
echo "   the stand-in browser was given $opened"

step "closing the About box and the game"
xdotool windowfocus --sync "$about" key Escape
sleep 0.5
xdotool windowfocus --sync "$window" key Escape
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game is still running after Escape"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status -eq 0 ]] || fail "the game ended with status $status, see $work/game.log"

step "the package works in a fresh root"
