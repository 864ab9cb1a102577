#!/usr/bin/env bash
# Measures what the two builds of `make test` cost, the normal one and the one under the
# sanitizers, each from nothing, against the compiling of one file of Qt Widgets and GoogleTest
# with the same build's flags (tests/build-cost), and prints the ratio of each and of both.
# CPU time is user + system of the whole build, the compilers and linkers included; the reference
# is compiled as many times at once as the build runs jobs, before and after the build, so that
# it meets the load the build's own files meet, and its median copy is the unit.
# Usage: tools/measure-build-cost.sh [folder] [jobs]
#   folder: where the two builds are made, emptied first (build-cost unless given)
#   jobs:   the builds' parallel jobs (8 unless given)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
work=${1:-$src/build-cost}
jobs=${2:-8}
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

# Builds kind $1 (normal or asan) in $2 with the cmake options that follow, as the Makefile does.
measure() {
    local kind=$1 dir=$2 user sys wall before after
    shift 2
    rm -rf "$dir"
    timed "$work/$kind-configure.log" cmake -S "$src" -B "$dir" -G Ninja "$@" \
        -DZALVORA_BUILD_COST_JOBS="$jobs" >/dev/null
    before=$(reference_seconds "$dir")
    read -r user sys wall < <(timed "$work/$kind-build.log" cmake --build "$dir" -j "$jobs")
    after=$(reference_seconds "$dir")
    # The reference's objects are not part of the build's disk.
    ninja -C "$dir" -t clean build_cost_reference >/dev/null
    local cpu reference disk
    cpu=$(calc "$user + $sys")
    reference=$(calc "($before + $after) / 2")
    disk=$(du -sm "$dir" | cut -f1)
    printf '%-7s build: %7.1f CPU-s (user %.1f, sys %.1f), wall %6.1f s, disk %5d MB;' \
        "$kind" "$cpu" "$user" "$sys" "$wall" "$disk"
    printf ' reference %.2f CPU-s (%.2f before, %.2f after): ratio %.1f\n' \
        "$reference" "$before" "$after" "$(calc "$cpu / $reference")"
    echo "$cpu $reference" >"$work/$kind.figures"
}

mkdir -p "$work"
echo "Two builds from nothing in $work, -j $jobs, on $(nproc) cores, $(g++ --version | head -n 1)"
measure normal "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
measure asan "$work/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZALVORA_SANITIZE=ON
read -r normal_cpu normal_ref <"$work/normal.figures"
read -r asan_cpu asan_ref <"$work/asan.figures"
printf 'both    builds: %7.1f CPU-s, %.1f times the normal build'"'"'s reference\n' \
    "$(calc "$normal_cpu + $asan_cpu")" "$(calc "($normal_cpu + $asan_cpu) / $normal_ref")"
