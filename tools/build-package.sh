#!/usr/bin/env bash
# Builds the Debian source and binary packages as a Debian maintainer would, with
# dpkg-buildpackage in a clean copy of the sources, and checks them with lintian --pedantic:
# no error, warning or pedantic tag; the informational ones are printed.
# Usage: tools/build-package.sh <output folder>
# The packages (.dsc, .tar.xz, .deb, .buildinfo, .changes) are left in the output folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
if [[ $# -ne 1 ]]; then
    echo "usage: $0 <output folder>" >&2
    exit 2
fi
out=$(realpath -m "$1")
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$out/zalvora-$version

# The sources as a checkout holds them: no build folder, no repository. dpkg-buildpackage writes
# its packages into the parent of the tree, the output folder.
rm -rf "$out"
mkdir -p "$tree"
tar -C "$src" --exclude-vcs --exclude='./build*' --exclude='./debian/.debhelper' \
    --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
(cd "$tree" && dpkg-buildpackage -us -uc --jobs="${JOBS:-auto}")
# The tree built from is the packages' intermediate: only they stay.
rm -rf "$tree"

changes=$(ls "$out"/zalvora_"$version"_*.changes)
echo "== lintian --pedantic on $(basename "$changes") (the .dsc and the .deb with it)"
lintian --pedantic --display-info --fail-on error,warning,pedantic "$changes"
