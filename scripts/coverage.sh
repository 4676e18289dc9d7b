#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much of the program each fuzzer's corpus reaches: the fuzzers built with clang's source
# coverage (no sanitizers), each run once over every input of its corpus, and the lines and
# functions reached printed for each folder of the program, with the files of the window fuzzer
# that stay below half.
#
#   bash scripts/coverage.sh [corpus folder]...
#
# The corpus of a fuzzer is its seeds in fuzz/corpus/<name> and, where it exists, what the fuzz
# run of scripts/test.sh kept in build-fuzz/corpus/<name>; folders given name further corpora
# below them (<folder>/<name>). COVERAGE_FUZZERS names the fuzzers to measure, all three unless
# set: scripts/test.sh's smoke run measures the arithmetic one alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh

install_missing cmake clang-14 libclang-rt-14-dev llvm-14 python3 libgmp-dev qt6-base-dev

read -r -a fuzzers <<<"${COVERAGE_FUZZERS:-arithmetic window result}"
targets=(icon_pixels)
for name in "${fuzzers[@]}"; do
    targets+=("${name}_fuzzer")
done

build="build-coverage"
coverage_flags="-fprofile-instr-generate -fcoverage-mapping"
CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g $coverage_flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$coverage_flags" -DQUADRIVELMONTAXIER_FUZZ=ON \
    -DQUADRIVELMONTAXIER_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
# The tool the window's build runs, icon_pixels, always: built here without libFuzzer, which the
# smoke run's fuzzer alone would never show.
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null

for name in "${fuzzers[@]}"; do
    corpora=("fuzz/corpus/$name")
    [[ -d build-fuzz/corpus/$name ]] && corpora+=("build-fuzz/corpus/$name")
    for extra in "$@"; do
        [[ -d $extra/$name ]] && corpora+=("$extra/$name")
    done
    inputs=$(find "${corpora[@]}" -type f | wc -l)
    profiles="$build/profiles/$name"
    rm -rf "$profiles"
    mkdir -p "$profiles"
    # One profile per process; -runs=0 runs every input once and mutates nothing.
    LLVM_PROFILE_FILE="$profiles/%p.profraw" QT_QPA_PLATFORM=offscreen \
        "$build/fuzz/$name/${name}_fuzzer" -runs=0 "${corpora[@]}" >/dev/null 2>&1
    llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
    echo "== $name fuzzer, $inputs inputs (${corpora[*]})"
    llvm-cov-14 export -summary-only -instr-profile="$profiles/merged.profdata" \
        "$build/fuzz/$name/${name}_fuzzer" |
        python3 -c '
import collections, json, os, sys
root = os.getcwd() + "/"
areas = ["arithmetic", "wortlaut", "verlauf", "window/controls", "window/fitting", "window", "screen_reader", "startup"]
totals = collections.OrderedDict((area, [0, 0, 0, 0]) for area in areas)
low = []
for entry in json.load(sys.stdin)["data"][0]["files"]:
    name = entry["filename"].removeprefix(root)
    area = next((a for a in areas if name.startswith(a + "/")), None)
    if area is None:
        continue
    lines, functions = entry["summary"]["lines"], entry["summary"]["functions"]
    total = totals[area]
    total[0] += lines["covered"]; total[1] += lines["count"]
    total[2] += functions["covered"]; total[3] += functions["count"]
    if lines["count"] and lines["covered"] < lines["count"] / 2:
        low.append("%s %d %%" % (name, 100 * lines["covered"] // lines["count"]))
print("%-16s %16s %16s" % ("folder", "lines", "functions"))
for area, (lc, lt, fc, ft) in totals.items():
    if lt:
        print("%-16s %5d/%5d %3d %% %5d/%5d %3d %%" % (area, lc, lt, 100 * lc // lt, fc, ft, 100 * fc // ft))
if low and sys.argv[1] == "window":
    print("below half: " + ", ".join(low))
' "$name"
done
