#!/usr/bin/env bash
# Installs the Debian packages of a list that this machine lacks: tools/debian-packages.txt, or
# the list given. A name the machine's package archive does not hold is reported by name; the
# others are installed all the same, and the script then fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/debian-packages.txt}
# One name a line; blank lines and lines from a '#' on are comments.
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# The names of the list that apt cannot install here: none of its sources has them.
not_in_archive() {
    local pkg candidate
    for pkg in "$@"; do
        candidate=$(apt-cache policy "$pkg" 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
        [[ -n $candidate && $candidate != "(none)" ]] || echo "$pkg"
    done
}

report_not_in_archive() {
    local release
    release=$(. /etc/os-release && echo "${PRETTY_NAME:-this system}")
    echo "These packages of $list are not in the package archive of $release:" >&2
    printf '    %s\n' "$@" >&2
    echo "Check that apt's sources (/etc/apt/sources.list, /etc/apt/sources.list.d) include the" >&2
    echo "release's main archive, run apt-get update, and install them; the list's names are those" >&2
    echo "of Debian 12 and Debian 13." >&2
}

# The missing names split into those apt can install (installable) and the others (unknown).
split_by_archive() {
    mapfile -t unknown < <(not_in_archive "${missing[@]}")
    installable=()
    local pkg
    for pkg in "${missing[@]}"; do
        [[ " ${unknown[*]} " == *" $pkg "* ]] || installable+=("$pkg")
    done
}

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
else
    # What the package lists this machine already has say, without updating them.
    split_by_archive
    if [[ ${#installable[@]} -gt 0 ]]; then
        echo "These packages are missing and this user cannot install them. Run:" >&2
        echo "    sudo apt-get update && sudo apt-get install --no-install-recommends ${installable[*]}" >&2
    fi
    [[ ${#unknown[@]} -eq 0 ]] || report_not_in_archive "${unknown[@]}"
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
split_by_archive
if [[ ${#installable[@]} -gt 0 ]]; then
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${installable[@]}"
fi
if [[ ${#unknown[@]} -gt 0 ]]; then
    report_not_in_archive "${unknown[@]}"
    exit 1
fi
