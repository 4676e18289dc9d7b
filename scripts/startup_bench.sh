#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start of the calculator against two floors, a bare Qt window with a label and a field
# and one with a label alone, under a real window manager on a private X server: from the launch
# until the window is mapped, as the X server's map event tells it (scripts/start_until_mapped.py),
# and the resident memory once it is. The three take turns, so that a slower moment of the machine
# costs them alike; medians only. Prints whether the bounds, against the window with a label and a
# field, hold.
#
#   bash scripts/startup_bench.sh [build folder] [runs]
#
# The build folder needs the program and bench/bare_window (-DQUADRIVELMONTAXIER_BENCHMARKS=ON);
# build-bench, as scripts/bench.sh makes it, unless given. 21 runs unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/x_session.sh
. scripts/x_session.sh
require_tools "xvfb openbox python3-xlib" Xvfb openbox
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "python3's Xlib missing (Debian package: python3-xlib)"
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

# Milliseconds until the window is mapped, and its resident KiB then.
started() { # title, program and its arguments
    /usr/bin/python3 scripts/start_until_mapped.py "$@" || fail "$2 did not start"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for _ in $(seq "$runs"); do
    started "Bare label" "$build/bench/bare_window" --label-only >>"$work/label"
    started Bare "$build/bench/bare_window" >>"$work/bare"
    started Quadrivelmontaxier "$build/quadrivelmontaxier" >>"$work/calculator"
done
label_ms=$(cut -d' ' -f1 "$work/label" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
calculator_ms=$(cut -d' ' -f1 "$work/calculator" | median)
label_kib=$(cut -d' ' -f2 "$work/label" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
calculator_kib=$(cut -d' ' -f2 "$work/calculator" | median)

awk -v runs="$runs" -v lt="$label_ms" -v bt="$bare_ms" -v ct="$calculator_ms" -v lm="$label_kib" \
    -v bm="$bare_kib" -v cm="$calculator_kib" -v tb="$time_bound" -v mb="$memory_bound" 'BEGIN {
    ratio = ct / bt; more = cm - bm
    printf "start-up under openbox, median of %d interleaved runs:\n", runs
    printf "  until mapped: label alone %s ms, label and field %s ms, calculator %s ms\n", lt, bt, ct
    printf "    calculator / label alone %.2f; calculator / label and field %.2f (bound %.2f: %s)\n",
        ct / lt, ratio, tb, ratio <= tb ? "holds" : "BROKEN"
    printf "  resident: label alone %.1f MiB, label and field %.1f MiB, calculator %.1f MiB\n",
        lm / 1024, bm / 1024, cm / 1024
    printf "    calculator - label and field %+.2f MiB (bound +%.1f MiB: %s)\n",
        more / 1024, mb / 1024, more <= mb ? "holds" : "BROKEN"
}'
