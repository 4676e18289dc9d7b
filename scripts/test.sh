#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test twice: once with warnings as errors,
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh

install_missing cmake g++ make pkg-config libgtest-dev libbenchmark-dev libgmp-dev \
    qt6-base-dev libxcb1-dev xvfb xauth xdotool xclip x11-utils x11-xkb-utils openbox dpkg-dev desktop-file-utils \
    clang-14 clang-format-14 libclang-rt-14-dev llvm-14 file dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib \
    weston qt6-wayland imagemagick strace shellcheck lintian appstream man-db binutils librsvg2-bin stress \
    orca speech-dispatcher espeak-ng locales \
    fonts-dejavu-core fonts-urw-base35 qt6-gtk-platformtheme qt6-translations-l10n qt6ct

jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    echo "== $dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUADRIVELMONTAXIER_WERROR=ON "$@"
    cmake --build "$dir" --parallel "$jobs"
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

# Each fuzzer runs for a bounded time under the sanitizers (FUZZ_SECONDS, 60 s by default),
# starting from its seeds in fuzz/corpus/<name>; what it finds on the way stays in a scratch
# folder. A crash, leak, hang or mismatch fails the run.
fuzz() {
    local seconds=${FUZZ_SECONDS:-60}
    echo "== build-fuzz"
    CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g" \
        -DQUADRIVELMONTAXIER_FUZZ=ON -DQUADRIVELMONTAXIER_SANITIZE=ON -DQUADRIVELMONTAXIER_WERROR=ON \
        -DBUILD_TESTING=OFF
    cmake --build build-fuzz --parallel "$jobs"
    local name
    for name in arithmetic window result pruefen; do
        local found=build-fuzz/corpus/$name
        mkdir -p "$found"
        echo "== fuzzing $name for $seconds s"
        LSAN_OPTIONS=suppressions=$PWD/fuzz/common/lsan.supp \
            "build-fuzz/fuzz/$name/${name}_fuzzer" -max_total_time="$seconds" -timeout=30 \
            -print_final_stats=1 -artifact_prefix=build-fuzz/ "$found" "fuzz/corpus/$name"
    done
}

echo "== format"
find arithmetic reference wortlaut verlauf window screen_reader startup tests fuzz bench \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 --dry-run --Werror

# Every shell script, the sourced ones too, which the others' source lines name from the top, and
# the commit-msg hook, whose name git fixes.
echo "== shellcheck"
{
    find scripts tests -name '*.sh' -print0
    printf '%s\0' scripts/commit-msg
} | xargs -0 shellcheck --external-sources

# That scripts/coverage.sh still builds and prints its table, no threshold: the arithmetic fuzzer
# alone over its seeds, and the build-time tool icon_pixels, which it builds always (6 s on two
# cores; all three fuzzers take a minute there, more than the run's time has left).
coverage_smoke() {
    echo "== coverage smoke"
    local table
    table=$(COVERAGE_FUZZERS=arithmetic bash scripts/coverage.sh)
    echo "$table"
    grep -q '^arithmetic  *[0-9]*/ *[0-9]* ' <<<"$table" || {
        echo "scripts/coverage.sh printed no table" >&2
        return 1
    }
}

run_suite build-tests -DQUADRIVELMONTAXIER_BENCHMARKS=ON
run_suite build-asan -DQUADRIVELMONTAXIER_SANITIZE=ON
coverage_smoke
fuzz
echo "All tests passed."
