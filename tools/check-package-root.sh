#!/usr/bin/env bash
# Checks the .deb as a user on a bare Debian of this machine's own release gets it: bootstraps a
# fresh minimal root of that release, installs the package there with apt-get and no recommended
# packages, starts the game in it on an X server until its window shows, opens the About box's
# home-page link through the root's own xdg-open into a stand-in browser, then removes and purges
# the package's own installed-package test (debian/tests) with autopkgtest in the same root,
# then removes and purges the package and checks that nothing of it is left. Run as root
# (debootstrap, chroot and mount need it): make package-check.
# Usage: tools/check-package-root.sh <folder of make package: the .dsc and the .deb> <work folder>
# The release is the one /etc/os-release names (VERSION_CODENAME); the mirror is the one this
# machine's apt uses for it, unless MIRROR names another.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ $# -ne 2 || ! -d $1 ]]; then
    echo "usage: $0 <folder of the .dsc and the .deb> <work folder>" >&2
    exit 2
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "$0: run as root: debootstrap, chroot and mount need it" >&2
    exit 1
fi
missing=()
for tool in debootstrap Xvfb xdotool autopkgtest; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "$0: missing ${missing[*]}; install them with: apt-get install debootstrap xvfb xdotool autopkgtest" >&2
    exit 1
fi

packages=$(realpath "$1")
deb=$(ls "$packages"/zalvora_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1)
dsc=$(ls "$packages"/zalvora_*.dsc 2>/dev/null | head -n 1)
[[ -n $deb && -n $dsc ]] || { echo "$0: no zalvora .deb and .dsc in $packages: make package makes them" >&2; exit 1; }
work=$(realpath -m "$2")
root=$work/root
started=$SECONDS
title="Компьютерная Зальвора"
about_title="Об игре..."
home_page="http://www.example.org/zalvora/"

step() { printf '== %s (%ds)\n' "$*" $((SECONDS - started)); }
fail() { echo "FAILED: $*" >&2; exit 1; }

# The package is built for the release it was built on, by that release's library names.
# shellcheck disable=SC1091  # the machine's own file
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $codename ]] || fail "/etc/os-release names no VERSION_CODENAME"

mirror=${MIRROR:-$("$here/apt-mirror.sh" "$codename")}
[[ -n $mirror ]] || fail "this machine's apt has no $codename source; give one as MIRROR=<url>"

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

step "bootstrapping a minimal $codename root from $mirror into $root"
if [[ -d $root ]]; then
    # A root left mounted by an interrupted run keeps its mounts out of the way.
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf --one-file-system "$root"
fi
mkdir -p "$work/debs"
debootstrap --variant=minbase --cache-dir="$work/debs" "$codename" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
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
# The game as the menu starts it: by the desktop entry's command.
entry=$(in_root dpkg-query -L zalvora | grep '^/usr/share/applications/.*\.desktop$') || fail "the package has no desktop entry"
game=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root$entry")
[[ -n $game ]] || fail "$entry has no Exec line"
echo "   $entry starts $game"
in_root "$game" --version | sed 's/^/   /'
# What the package recommends is not installed here, but the release must have it.
recommends=$(dpkg-deb --field "$deb" Recommends | tr -d ' ' | tr ',' ' ')
for package in $recommends; do
    candidate=$(in_root apt-cache policy "$package" | awk '$1 == "Candidate:" { print $2 }')
    [[ -n $candidate && $candidate != "(none)" ]] || fail "the recommended $package is not in $codename"
    echo "   recommended $package: $candidate in $codename, not installed"
done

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
# xdg-mime keeps the defaults in ~/.config, which a fresh root does not have yet.
mkdir -p "$root/root/.config"
in_root xdg-mime default stand-in-browser.desktop text/html x-scheme-handler/http x-scheme-handler/https \
    x-scheme-handler/mailto
echo "   xdg-mime query default text/html: $(in_root xdg-mime query default text/html)"

# The X server runs outside the root; the game reaches it through its abstract socket.
# The server picks a free display number and tells it once it accepts clients.
rm -f "$work/display"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r display <"$work/display" || fail "Xvfb did not start, see $work/xvfb.log"
export DISPLAY=:$display
step "starting the game in the root on Xvfb $DISPLAY"
mkdir -m 700 "$root/tmp/runtime-root"
in_root DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime-root "$game" >"$work/game.log" 2>&1 &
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

step "the package's own test with autopkgtest in the root"
# The chroot server runs the tests of the source package in the root, as root, after apt has
# installed what debian/tests/control names there. Its commands take autopkgtest's environment
# into the root, which has no locale but C's: a shell there warns of any other on stderr, and
# autopkgtest fails its set-up on that.
rm -rf "$work/autopkgtest"
if ! env -u LANGUAGE LANG=C.UTF-8 LC_ALL=C.UTF-8 autopkgtest --output-dir "$work/autopkgtest" "$deb" "$dsc" -- chroot "$root" >"$work/autopkgtest.log" 2>&1; then
    tail -n 40 "$work/autopkgtest.log" >&2
    fail "autopkgtest, see $work/autopkgtest.log"
fi
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)' "$work/autopkgtest/summary" | sed 's/^/   /'

step "removing and purging the package"
# Everything dpkg installed for it, and the paths of the root before it goes.
in_root dpkg-query -L zalvora >"$work/package-files"
# apt forgets a package from a local .deb once it is removed, so dpkg purges it: a package
# without configuration files is already gone then, and the purge finds nothing more to do.
{
    in_root apt-get remove -y zalvora &&
        in_root dpkg --purge zalvora
} >"$work/remove.log" 2>&1 || fail "apt-get remove and dpkg --purge, see $work/remove.log"
# shellcheck disable=SC2016  # dpkg-query's own fields
status=$(in_root dpkg-query -W -f='${db:Status-Status}' zalvora 2>/dev/null || true)
[[ -z $status || $status == not-installed ]] || fail "dpkg still knows zalvora as '$status' after the purge"
left=()
while read -r path; do
    [[ -n $path && $path != /. ]] || continue
    [[ -e $root$path || -L $root$path ]] || continue
    # A folder the package shared with others stays: /usr/share/doc does.
    if [[ -d $root$path && ! -L $root$path ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$work/package-files"
# Nor may anything of the package's names be left elsewhere: dpkg's own records of it, a cache
# entry, a folder of its own. The root's logs and the copy of the .deb in /tmp name it, rightly.
mapfile -t -O "${#left[@]}" left < <(cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/log \) -prune -o \
    \( -iname '*zalvora*' -print \) | sed 's/^\.//')
mapfile -t -O "${#left[@]}" left < <(cd "$root" && grep -rlsI -i -e zalvora var/lib etc 2>/dev/null | sed 's|^|/|')
if [[ ${#left[@]} -gt 0 ]]; then
    printf '   left behind: %s\n' "${left[@]}" >&2
    fail "the purge left ${#left[@]} paths of the package in the root"
fi
echo "   $(grep -vc '^/\.$' "$work/package-files") paths of the package gone, none left behind"

step "the package works in a fresh $codename root"
