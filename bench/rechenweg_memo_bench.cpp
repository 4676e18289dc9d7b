// SPDX-License-Identifier: GPL-3.0-or-later
// The longest working, twenty nines squared in base 10, shown in the Rechenweg memo: the working
// alone, then written into the memo, then written and drawn, on Qt's offscreen platform; and a
// learner's 40-digit answer to it checked by Return in "Prüfen:", the column marked and drawn.
#include "PruefenFeld.h"
#include "RechenwegMemo.h"
#include "VerlaufPruefen.h"
#include "bound_reporter.h"

#include "rechenweg.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string twentyNines(20, '9');
// Twenty nines squared, as the Verlauf holds that entry's result.
const Ergebnis twentyNinesSquared{std::string(19, '9') + "8" + std::string(19, '0') + "1"};

void working(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            rechenweg(twentyNines, twentyNines, Rechenart::Produkt, 10, twentyNinesSquared));
    }
}

void shown(benchmark::State& state, bool drawn) {
    TRechenwegMemo memo;
    memo.resize(420, 300);
    memo.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        memo.zeigen(twentyNines, twentyNines, Rechenart::Produkt, 10, twentyNinesSquared);
        if (drawn) {
            memo.viewport()->repaint();
        }
    }
}

// Wrong at its highest place, so that the check reads every column.
void checked(benchmark::State& state) {
    QWidget verlauf;
    auto* memo = new TRechenwegMemo(&verlauf);
    memo->resize(420, 300);
    auto* pruefen = new TVerlaufPruefen(&verlauf, memo);
    verlauf.show();
    memo->zeigen(twentyNines, twentyNines, Rechenart::Produkt, 10, twentyNinesSquared);
    pruefen->eintragZeigen(
        Eintrag{twentyNines, twentyNines, Rechenart::Produkt, 10, twentyNinesSquared});
    PruefenEdit* edit = pruefen->PruefenFeld->edit();
    edit->setText(QString::fromStdString("8" + twentyNinesSquared.zahl.substr(1)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        emit edit->pruefen();
        memo->viewport()->repaint();
    }
}

constexpr Bound bounds[] = {
    {"Pruefen/Base10_40Digits_Marked", "a 40-digit answer checked, its column marked", 1},
};

} // namespace

BENCHMARK(checked)->Name("Pruefen/Base10_40Digits_Marked")->Unit(benchmark::kMicrosecond);
BENCHMARK(working)->Name("Rechenweg/Base10_20Nines_Squared");
BENCHMARK_CAPTURE(shown, Base10_20Nines_Squared, false)->Name("RechenwegMemo/zeigen");
BENCHMARK_CAPTURE(shown, Base10_20Nines_Squared_Drawn, true)->Name("RechenwegMemo/zeigen_drawn");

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
