// SPDX-License-Identifier: GPL-3.0-or-later
// The longest way of a conversion, a 40-digit result of base 9 into base 2, its place-value table
// of 40 columns and its 127 divisions: the way alone, then written into its memo, then written and
// drawn, on Qt's offscreen platform. Eight results take turns, more than the memo keeps laid out,
// so that it really writes its text each time rather than find it unchanged or kept. The longest
// way shown and drawn prints whether it keeps its bound.
#include "UmrechnungswegMemo.h"
#include "bound_reporter.h"

#include "Wegzeilen.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Forty 8s of base 9, the largest 40-digit number of the base with the longest way into base 2.
const Ergebnis fortyEights{std::string(40, '8')};

// Forty digits of base 9, each another number.
Ergebnis fortyDigits(int n) {
    return {std::string(39, '8') + std::to_string(8 - n % 8)};
}

void way(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(wegzeilen(fortyEights, 9, 2));
    }
}

void shown(benchmark::State& state, bool drawn) {
    TUmrechnungswegMemo memo;
    memo.resize(420, 300);
    memo.show();
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        memo.zeigen(fortyDigits(n++), 9, 2);
        if (drawn) {
            memo.viewport()->repaint();
        }
    }
}

// What the way shown and drawn must stay under, as HACKING.md states it.
constexpr Bound bounds[] = {
    {"UmrechnungswegMemo/zeigen_drawn", "the longest way shown and drawn", 5},
};

} // namespace

BENCHMARK(way)->Name("Umrechnungsweg/Base9_40Eights_IntoBase2");
BENCHMARK_CAPTURE(shown, Base9_40Digits_IntoBase2, false)->Name("UmrechnungswegMemo/zeigen");
BENCHMARK_CAPTURE(shown, Base9_40Digits_IntoBase2_Drawn, true)
    ->Name("UmrechnungswegMemo/zeigen_drawn");

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BoundReporter reporter(bounds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
