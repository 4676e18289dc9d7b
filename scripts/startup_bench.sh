#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start of the calculator against a bare Qt window with a label and a field, under a
# real window manager on a private X server: from the launch until the window is mapped, and the
# resident memory once it is. The two take turns, so that a slower moment of the machine costs both
# alike; medians only. Prints whether the bounds hold.
#
#   bash scripts/startup_bench.sh [build folder] [runs]
#
# The build folder needs the program and bench/bare_window (-DQUADRIVELMONTAXIER_BENCHMARKS=ON);
# build-bench, as scripts/bench.sh makes it, unless given. 21 runs unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/x_session.sh
. scripts/x_session.sh
require_tools "xvfb openbox xdotool" Xvfb openbox xdotool
build=${1:-build-bench}
runs=${2:-21}
[[ -x "$build/quadrivelmontaxier" && -x "$build/bench/bare_window" ]] ||
    fail "no $build/quadrivelmontaxier or $build/bench/bare_window: build with -DQUADRIVELMONTAXIER_BENCHMARKS=ON"

# The bounds: the start at most this many times the bare window's, and at most this many KiB more
# resident.
time_bound=1.10
memory_bound=2048

begin_session
start_xvfb 1024x768
start_openbox

# Milliseconds until the window is mapped, and its resident KiB then: the window is found by the
# process, so that a window of an earlier run that the X server still shows does not count.
started() { # title, program
    local start end pid resident
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$2" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" --name "^$1\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "$2 ended before its window came"
    done
    end=$(date +%s%N)
    # What the first painting adds belongs to the start as well: a moment for it to happen.
    sleep 0.3
    resident=$(awk '/^VmRSS:/{print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $resident"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for _ in $(seq "$runs"); do
    started Bare "$build/bench/bare_window" >>"$work/bare"
    started Quadrivelmontaxier "$build/quadrivelmontaxier" >>"$work/calculator"
done
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
calculator_ms=$(cut -d' ' -f1 "$work/calculator" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
calculator_kib=$(cut -d' ' -f2 "$work/calculator" | median)

awk -v runs="$runs" -v bt="$bare_ms" -v ct="$calculator_ms" -v bm="$bare_kib" -v cm="$calculator_kib" \
    -v tb="$time_bound" -v mb="$memory_bound" 'BEGIN {
    ratio = ct / bt; more = cm - bm
    printf "start-up under openbox, median of %d interleaved runs:\n", runs
    printf "  until mapped: bare Qt window %s ms, calculator %s ms, ratio %.2f (bound %.2f: %s)\n",
        bt, ct, ratio, tb, ratio <= tb ? "holds" : "BROKEN"
    printf "  resident: bare Qt window %.1f MiB, calculator %.1f MiB, %+.2f MiB (bound +%.1f MiB: %s)\n",
        bm / 1024, cm / 1024, more / 1024, mb / 1024, more <= mb ? "holds" : "BROKEN"
}'
