#!/usr/bin/env bash
# Compares two folders of `make screens` and says which files differ, and how the accessibility
# trees differ line by line; exits 1 when they are not identical.
# Usage: tools/compare-screens.sh <expected folder> <actual folder> [name of the actual side]
set -euo pipefail
if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 <expected folder> <actual folder> [name of the actual side]" >&2
    exit 2
fi
expected=${1%/} actual=${2%/} name=${3:-$2}
report=$(diff -rq "$expected" "$actual") && exit 0
echo "The screens of $name differ from $expected:"
while read -r line; do
    case $line in
        "Files $expected/"*) line=${line#"Files $expected/"}; echo "   differs: ${line%% and *}" ;;
        "Only in $expected"*) line=${line#"Only in $expected"}; echo "   only in $expected: ${line#/}" ;;
        "Only in $actual"*) line=${line#"Only in $actual"}; echo "   only in $name: ${line#/}" ;;
        *) echo "   $line" ;;
    esac
done <<<"$report"
# What the screen reader gets differently, line by line.
diff -ru --exclude='*.png' "$expected" "$actual" | head -n 200 || true
exit 1
