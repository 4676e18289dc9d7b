#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a release build and runs them on two cores, ten times each, medians
# only, each median with a bound followed by whether it holds; then times the start of the
# calculator against two bare Qt windows on a private X server (scripts/startup_bench.sh), and key to
# result on screen.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh
install_missing cmake g++ make pkg-config libbenchmark-dev libgmp-dev qt6-base-dev libxcb1-dev xvfb xdotool x11-utils openbox \
    python3-xlib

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
# Start-up against a bare Qt window, under a window manager: time until mapped and memory.
bash scripts/startup_bench.sh build-bench "${STARTUP_RUNS:-21}"

# Key to result on screen, in the same release build.
bash scripts/key_latency.sh build-bench/quadrivelmontaxier
