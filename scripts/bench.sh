#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in a release build and runs them on two cores, ten times each, medians only.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh
install_missing cmake g++ make pkg-config libbenchmark-dev libgmp-dev

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUADRIVELMONTAXIER_WINDOW=OFF \
    -DBUILD_TESTING=OFF -DQUADRIVELMONTAXIER_BENCHMARKS=ON
cmake --build build-bench --parallel "$(nproc)"
taskset -c 0,1 build-bench/bench/arithmetic_bench --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true "$@"
