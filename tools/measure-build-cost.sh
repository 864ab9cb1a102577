#!/usr/bin/env bash
# Measures what the two builds of `make test` cost, the normal one and the one under the
# sanitizers, each from nothing and configured as the Makefile configures them, against the
# compiling of one file of Qt Widgets and GoogleTest with the same build's flags
# (tests/build-cost), and prints the ratio of each and of both.
# CPU time is user + system of the whole build, the compilers and linkers included; the reference
# is compiled as many times at once as the build runs jobs, before and after the build, so that
# it meets the load the build's own files meet, and its median copy is the unit.
# Usage: tools/measure-build-cost.sh [folder] [jobs]
#   folder: where the two builds are made, emptied first (build-cost unless given)
#   jobs:   the builds' parallel jobs (8 unless given)
# ASAN_CMAKE_ARGS, if set, is added to the sanitizer build's configuring, to measure a change of
# it before the Makefile makes it.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
work=${1:-$src/build-cost}
jobs=${2:-8}
mkdir -p "$work"
work=$(cd "$work" && pwd)
rounds=3

# "user system wall" in seconds of a command and all it starts, its output kept in a log.
timed() {
    local log=$1 TIMEFORMAT='%U %S %R' status=0
    shift
    { time "$@" >>"$log" 2>&1 || status=$?; } 2>"$work/time"
    if ((status != 0)); then
        echo "failed: $* (see $log)" >&2
        exit 1
    fi
    cat "$work/time"
}

calc() { awk "BEGIN { print $1 }"; }

# The CPU seconds of one copy of the reference in build folder $1: the median of the rounds.
reference_seconds() {
    local dir=$1 copies=$jobs round user sys wall samples=()
    for ((round = 0; round < rounds; round++)); do
        ninja -C "$dir" -t clean build_cost_reference >/dev/null
        read -r user sys wall < <(timed "$dir/build-cost.log" ninja -C "$dir" -j "$copies" build_cost_reference)
        samples+=("$(calc "($user + $sys) / $copies")")
    done
    printf '%s\n' "${samples[@]}" | sort -g | sed -n "$(((rounds + 1) / 2))p"
}

# The cmake command that configures the Makefile's target $1 in folder $2.
configure_command() {
    make --no-print-directory -n -C "$src" "$1" BUILD="$2" ASAN_BUILD="$2" JOBS="$jobs" |
        grep -m 1 '^cmake -S '
}

# Builds kind $1 (normal or asan) of the Makefile's target $2 in folder $3, with the cmake
# options that follow added to the Makefile's.
measure() {
    local kind=$1 target=$2 dir=$3 user sys wall before after configure
    shift 3
    configure=$(configure_command "$target" "$dir")
    rm -rf "$dir"
    # shellcheck disable=SC2086 # the Makefile's own words, split as make splits them
    (cd "$src" && timed "$work/$kind-configure.log" $configure "$@" -DZALVORA_BUILD_COST_JOBS="$jobs") >/dev/null
    before=$(reference_seconds "$dir")
    read -r user sys wall < <(timed "$work/$kind-build.log" cmake --build "$dir" -j "$jobs")
    after=$(reference_seconds "$dir")
    # The reference's objects are not part of the build's disk.
    ninja -C "$dir" -t clean build_cost_reference >/dev/null
    local cpu reference disk compiler
    compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
    cpu=$(calc "$user + $sys")
    reference=$(calc "($before + $after) / 2")
    disk=$(du -sm "$dir" | cut -f1)
    printf '%-7s build (%s): %7.1f CPU-s (user %.1f, sys %.1f), wall %6.1f s, disk %5d MB;' \
        "$kind" "$(basename "$compiler")" "$cpu" "$user" "$sys" "$wall" "$disk"
    printf ' reference %.2f CPU-s (%.2f before, %.2f after): ratio %.1f\n' \
        "$reference" "$before" "$after" "$(calc "$cpu / $reference")"
    echo "$cpu $reference" >"$work/$kind.figures"
}

echo "Two builds from nothing in $work, -j $jobs, on $(nproc) cores"
echo "normal: $(configure_command build "$work/build")"
echo "asan:   $(configure_command build-asan "$work/build-asan") ${ASAN_CMAKE_ARGS:-}"
measure normal build "$work/build"
# shellcheck disable=SC2086 # options, split as words
measure asan build-asan "$work/build-asan" ${ASAN_CMAKE_ARGS:-}
read -r normal_cpu normal_ref <"$work/normal.figures"
read -r asan_cpu _ <"$work/asan.figures"
printf 'both    builds: %7.1f CPU-s, %.1f times the normal build'"'"'s reference\n' \
    "$(calc "$normal_cpu + $asan_cpu")" "$(calc "($normal_cpu + $asan_cpu) / $normal_ref")"

