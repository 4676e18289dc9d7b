#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a release build and runs them on two cores, ten times each, medians
# only, each median with a bound followed by whether it holds; then times the start of the
# calculator against a bare Qt window on a private X server, and key to result on screen.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh
install_missing cmake g++ make pkg-config libbenchmark-dev libgmp-dev qt6-base-dev xvfb xdotool x11-utils

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUADRIVELMONTAXIER_BENCHMARKS=ON
cmake --build build-bench --parallel "$(nproc)"
# shellcheck source=scripts/x_session.sh
. scripts/x_session.sh
begin_session
# Two cores, 0 and 1 unless BENCH_CPUS names others (while something else runs on those).
for bench in arithmetic_bench verlauf_bench rechenweg_memo_bench umrechnungsweg_memo_bench; do
    taskset -c "${BENCH_CPUS:-0,1}" "build-bench/bench/$bench" --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true "$@" 2> >(grep -v propagateSizeHints >&2)
done
# Start-up: from the launch until the window is mapped, the calculator and a bare Qt window with
# a label and a field taking turns, so that a slower moment of the machine costs both alike.
start_xvfb
mapped_after() { # title, program: milliseconds until its window is mapped
    local start end pid
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$2" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "$2 ended before its window came"
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
runs=${STARTUP_RUNS:-21}
for _ in $(seq "$runs"); do
    mapped_after Bare build-bench/bench/bare_window >>"$work/bare"
    mapped_after Quadrivelmontaxier build-bench/quadrivelmontaxier >>"$work/calculator"
done
bare=$(median <"$work/bare")
calculator=$(median <"$work/calculator")
# What the calculator's start may cost beside a bare Qt window's, as HACKING.md states it.
startup_bound=1.25
ratio=$(awk -v c="$calculator" -v b="$bare" 'BEGIN{printf "%.2f", c / b}')
echo "start-up until mapped, median of $runs interleaved runs: bare Qt window $bare ms," \
    "calculator $calculator ms, ratio $ratio"
echo "bound: start-up $ratio × a bare Qt window, at most $startup_bound ×:" \
    "$(awk -v r="$ratio" -v b="$startup_bound" 'BEGIN{print (r <= b ? "holds" : "EXCEEDED")}')"

# Key to result on screen, in the same release build.
bash scripts/key_latency.sh build-bench/quadrivelmontaxier
