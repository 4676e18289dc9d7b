#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once with warnings as errors,
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing cmake g++ make pkg-config libgtest-dev libbenchmark-dev libgmp-dev \
    qt6-base-dev xvfb xauth xdotool xclip

jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    echo "== $dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUADRIVELMONTAXIER_WERROR=ON "$@"
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

run_suite build-tests -DQUADRIVELMONTAXIER_BENCHMARKS=ON
run_suite build-asan -DQUADRIVELMONTAXIER_SANITIZE=ON
echo "All tests passed."
