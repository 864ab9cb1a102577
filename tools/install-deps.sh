#!/usr/bin/env bash
# Installs the Debian packages of a list that this machine lacks: tools/debian-packages.txt, or
# the list given. A name the machine's package archive does not hold is reported by name; the
# others are installed all the same, and the script then fails. NO_INSTALL=1 installs nothing
# and says what is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/debian-packages.txt}
# One name a line; blank lines and lines from a '#' on are comments.
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")

# The locales the suite runs in, generated where the locales package put their sources: the
# suite passes on a Russian, an English and a neutral desk alike.
wanted_locales=(ru_RU.UTF-8 en_US.UTF-8)
missing_locales() {
    local name have
    have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
    for name in "${wanted_locales[@]}"; do
        local key
        key=$(tr '[:upper:]' '[:lower:]' <<<"${name%.UTF-8}.utf8")
        grep -qxF "$key" <<<"$have" || echo "$name"
    done
}
generate_locales() {
    local name
    for name in "$@"; do
        echo "Generating the locale $name"
        "${sudo[@]}" localedef -i "${name%.UTF-8}" -c -f UTF-8 "$name"
    done
}

missing=()
unknown=()
installable=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
mapfile -t locales < <(missing_locales)
[[ ${#missing[@]} -eq 0 && ${#locales[@]} -eq 0 ]] && exit 0
if [[ -n ${NO_INSTALL:-} ]]; then
    echo "NO_INSTALL is set: not installing ${missing[*]} ${locales[*]}; the build may fail without them." >&2
    exit 0
fi

# The names of the list that apt cannot install here: none of its sources has them. apt-cache
# show prints the candidate's own control fields, whose names no locale translates (the labels
# of apt-cache policy are: "Кандидат:" on a Russian desk), and nothing for a name without one.
not_in_archive() {
    local pkg
    for pkg in "$@"; do
        # grep reads it all: one that stopped at the first line would end apt-cache by SIGPIPE,
        # a failure of the pipeline.
        apt-cache show --no-all-versions "$pkg" 2>/dev/null | grep '^Package: ' >/dev/null || echo "$pkg"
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

[[ ${#missing[@]} -eq 0 ]] || echo "Installing missing packages (NO_INSTALL=1 declines): ${missing[*]}"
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
    [[ ${#locales[@]} -eq 0 ]] || echo "The locales ${locales[*]} are missing; as root: localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 (and alike)" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [[ ${#missing[@]} -gt 0 ]]; then
    "${sudo[@]}" apt-get update -qq
    split_by_archive
    if [[ ${#installable[@]} -gt 0 ]]; then
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${installable[@]}"
    fi
fi
mapfile -t locales < <(missing_locales)
[[ ${#locales[@]} -eq 0 ]] || generate_locales "${locales[@]}"
if [[ ${#unknown[@]} -gt 0 ]]; then
    report_not_in_archive "${unknown[@]}"
    exit 1
fi
