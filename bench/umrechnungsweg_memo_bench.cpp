// SPDX-License-Identifier: GPL-3.0-or-later
// The longest way of a conversion, a 40-digit result of base 10 into base 2 with its 133
// divisions: the way alone, then written into its memo, then written and drawn, on Qt's offscreen
// platform. Two results take turns, so that the memo really writes its text each time rather than
// find it unchanged.
#include "UmrechnungswegMemo.h"

#include "umrechnungsweg.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string fortyNines(40, '9');
const std::string fortyNinesLess1 = std::string(39, '9') + "8";

void way(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(umrechnungsweg(fortyNines, 10, 2));
    }
}

void shown(benchmark::State& state, bool drawn) {
    TUmrechnungswegMemo memo;
    memo.resize(420, 300);
    memo.show();
    QCoreApplication::processEvents();
    bool first = true;
    for (auto _ : state) {
        memo.zeigen(first ? fortyNines : fortyNinesLess1, 10, 2);
        first = !first;
        if (drawn) {
            memo.viewport()->repaint();
        }
    }
}

} // namespace

BENCHMARK(way)->Name("Umrechnungsweg/Base10_40Digits_IntoBase2");
BENCHMARK_CAPTURE(shown, Base10_40Digits_IntoBase2, false)->Name("UmrechnungswegMemo/zeigen");
BENCHMARK_CAPTURE(shown, Base10_40Digits_IntoBase2_Drawn, true)
    ->Name("UmrechnungswegMemo/zeigen_drawn");

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
