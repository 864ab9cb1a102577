#!/usr/bin/env bash
# Runs the normal build's suite once more on the other Debian release (Debian 13 from Debian 12,
# Debian 12 from Debian 13), as `make test` does after this machine's suite: a minimal root of
# that release bootstrapped and kept inside the build folder, the package list installed there
# with tools/install-deps.sh, the sources mounted read-only, the normal build and its suite run
# there with the screens of the scripted game, and those screens compared with this machine's.
# Usage: tools/test-other-release.sh <build folder> <this machine's screens folder> [jobs]
#        tools/test-other-release.sh --remove <build folder>
# The mirror is the one this machine's apt uses for its own release, unless MIRROR names another.
# RELEASE=forky (make test-release) points the run at Debian testing instead: see below.
# Root is needed (debootstrap, chroot, mount); through sudo where it asks no password, otherwise
# the run is skipped with a word on why, and this machine's suite stands alone. NO_OTHER_RELEASE=1
# skips it too.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")

# The root's own paths and environment: nothing of this machine's leaks in.
in_root_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)

# Mount points inside a folder, deepest first, from this process's view of the mounts.
mounts_under() {
    awk -v top="$1" '$2 == top || index($2, top "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

# Lazily: a mount still in use is taken out of the tree at once, and goes when its last user does.
unmount_all_under() {
    local point
    while read -r point; do
        [[ -n $point ]] && umount --lazy "$point"
    done < <(mounts_under "$1")
}

# A root goes with everything in it, never with what is mounted into it (the sources).
remove_root() {
    unmount_all_under "$1"
    [[ -z $(mounts_under "$1") ]] || { echo "$0: $1 still has mounts, not removed" >&2; exit 1; }
    rm -rf --one-file-system "$1"
}

# --in-root <root> <command...>: in namespaces of its own (see run_in_root), mounts the sources
# read-only on /src, and /proc, /dev/pts and /dev/shm, and runs the command in the root. The
# caller unmounts, once every process of the root has ended.
if [[ ${1:-} == --in-root ]]; then
    root=$2
    shift 2
    trap 'exit 130' INT TERM
    mkdir -p "$root/src"
    mount --bind "$src" "$root/src"
    mount -o remount,bind,ro "$root/src"
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    status=0
    chroot "$root" "${in_root_env[@]}" "$@" || status=$?
    exit "$status"
fi

if [[ ${1:-} == --remove ]]; then
    [[ $# -eq 2 ]] || { echo "usage: $0 --remove <build folder>" >&2; exit 2; }
    roots=$(realpath -m "$2")/release-root
    [[ -e $roots ]] || exit 0
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            exec sudo -n "$0" "$@"
        fi
        echo "$0: $roots belongs to root: remove it as root" >&2
        exit 1
    fi
    for root in "$roots"/*/; do
        [[ -d $root ]] && remove_root "${root%/}"
    done
    rm -rf --one-file-system "$roots"
    exit 0
fi

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 <build folder> <this machine's screens folder> [jobs]" >&2
    exit 2
fi
if [[ -n ${NO_OTHER_RELEASE:-} ]]; then
    echo "== skipped: NO_OTHER_RELEASE is set, so the suite does not run on the other Debian release."
    exit 0
fi

# This machine's release and the other one, or the release RELEASE names.
this=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
declare -A number=([bookworm]=12 [trixie]=13)
if [[ $this == trixie ]]; then other=bookworm; else other=trixie; fi
other=${RELEASE:-$other}
if [[ -n ${number[$other]:-} ]]; then
    name="Debian ${number[$other]} ($other)"
    testing=
else
    # Debian testing: its screens are not the kept ones (a newer Qt draws a few pixels its own
    # way), so their differences are listed and fail nothing; a package testing lacks for a
    # while comes from unstable; the mirror's testing Release file may be past its Valid-Until;
    # and an older debootstrap knows testing's packages by the unstable script.
    name="Debian testing ($other)"
    testing=1
fi

if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n ${MIRROR:+MIRROR="$MIRROR"} ${RELEASE:+RELEASE="$RELEASE"} "$0" "$@"
    fi
    echo "== skipped: the run of the suite on $name needs root (debootstrap, chroot and mount)"
    echo "   and this user has no sudo without a password; run make test as root to include it."
    exit 0
fi
missing=()
for tool in debootstrap unshare chroot; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "$0: missing ${missing[*]}: make deps installs them" >&2
    exit 1
fi
# A machine that lets even root make no process tree of its own or no mount (a container without
# the capabilities) cannot host the root: the run is skipped with a word on why.
probe=$(mktemp -d)
if ! unshare --pid --fork --kill-child true 2>/dev/null || ! mount -t tmpfs probe "$probe" 2>/dev/null; then
    rmdir "$probe"
    echo "== skipped: the run of the suite on $name needs a process namespace and mounts (unshare,"
    echo "   mount), which this machine does not allow; this machine's suite stands alone."
    exit 0
fi
umount "$probe"
rmdir "$probe"

build=$(realpath -m "$1")
screens=$(realpath -m "$2")
jobs=${3:-$(nproc)}
work=$build/release-root
root=$work/$other
ready=$work/$other.ready
started=$SECONDS

step() { printf '== %s: %s (%ds)\n' "$name" "$*" $((SECONDS - started)); }

mirror=${MIRROR:-$("$here/apt-mirror.sh" "$this")}
mirror=${mirror:-http://deb.debian.org/debian}

# The namespaces the root runs in: its own process tree, so that nothing it starts outlives it,
# and its own mounts, so that they vanish with it even when it is killed. A root that is itself
# a chroot without a mount of its own cannot make its mounts private: there the mounts are made
# in the open, and taken away on the way out.
namespaces=(--pid --fork --kill-child)
if unshare --mount true 2>/dev/null; then
    namespaces+=(--mount)
fi

# run_in_root [--no-network] <command...>
run_in_root() {
    local extra=() status=0
    if [[ $1 == --no-network ]]; then
        # Its own network too: no network at all, and X displays apart from this machine's.
        extra=(--net)
        shift
    fi
    unshare "${namespaces[@]}" "${extra[@]}" -- "$0" --in-root "$root" "$@" || status=$?
    # The root's processes have all ended with the first of them.
    unmount_all_under "$root"
    return "$status"
}

on_exit() {
    unmount_all_under "$root"
    # The CPU time of every process of the run, which have all been waited for.
    times >"$work/$other-times"
    local user system
    read -r user system < <(tail -n 1 "$work/$other-times")
    printf '== %s: %ds in all; CPU time: user %s, system %s\n' "$name" $((SECONDS - started)) "$user" "$system"
}
mkdir -p "$work"
trap on_exit EXIT
trap 'exit 130' INT TERM

# A root is ready once bootstrapped and given every package of the list; one that stopped on the
# way (a failed or interrupted bootstrap or install) is made again from the start.
if [[ ! -f $ready ]]; then
    step "bootstrapping a minimal root from $mirror into $root (NO_OTHER_RELEASE=1 declines)"
    [[ -e $root ]] && remove_root "$root"
    mkdir -p "$work/debs-$other"
    script=()
    if [[ -n $testing && ! -e /usr/share/debootstrap/scripts/$other ]]; then
        script=(/usr/share/debootstrap/scripts/sid)
    fi
    if ! debootstrap --variant=minbase --cache-dir="$work/debs-$other" "$other" "$root" "$mirror" "${script[@]}" \
        >"$work/$other-debootstrap.log" 2>&1; then
        echo "FAILED: debootstrap of $name from $mirror, see $work/$other-debootstrap.log;" \
            "another mirror can be given as MIRROR=<url>" >&2
        exit 1
    fi
    # A root thrown away at the first fault need not survive a crash of the machine, nor carry
    # manuals.
    cat >"$root/etc/dpkg/dpkg.cfg.d/throwaway-root" <<'EOF'
force-unsafe-io
path-exclude=/usr/share/doc/*
path-exclude=/usr/share/man/*
path-exclude=/usr/share/info/*
EOF
    if [[ -n $testing ]]; then
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99testing-valid-until"
        # Unstable, below testing: apt takes from it only what testing does not have.
        echo "deb $mirror sid main" >"$root/etc/apt/sources.list.d/unstable.list"
        cat >"$root/etc/apt/preferences.d/unstable" <<'EOF'
Package: *
Pin: release n=sid
Pin-Priority: 100
EOF
    fi
fi
rm -f "$ready"
step "installing the package list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
if ! run_in_root /src/tools/install-deps.sh >"$work/$other-install.log" 2>&1; then
    cat "$work/$other-install.log" >&2
    echo "FAILED: installing the package list in $name, see $work/$other-install.log" >&2
    exit 1
fi
# The packages' files are in the root; their archives only take room.
rm -f "$root"/var/cache/apt/archives/*.deb
touch "$ready"

step "the normal build and its suite"
failed=()
run_in_root --no-network make -C /src --no-print-directory test-normal BUILD=/build JOBS="$jobs" ||
    failed+=("the suite")

step "the screens of the scripted game"
if run_in_root --no-network make -C /src --no-print-directory screens BUILD=/build SCREENS=/build/screens \
    JOBS="$jobs" >"$work/$other-screens.log" 2>&1; then
    if [[ -n $testing ]]; then
        "$here/compare-screens.sh" "$screens" "$root/build/screens" "$name" ||
            echo "== $name: the screens above differ; testing's are not kept, so they fail nothing"
    else
        "$here/compare-screens.sh" "$screens" "$root/build/screens" "$name" || failed+=("the screens")
    fi
else
    cat "$work/$other-screens.log" >&2
    failed+=("the screens")
fi

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "FAILED on $name: ${failed[*]}" >&2
    exit 1
fi
step "passed"
