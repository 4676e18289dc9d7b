// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's costs in the real window on Qt's offscreen platform: an entry added after a
// command, the panel opened with a full list, and an entry with a 40-digit result selected, each
// with the bound it has printed beside its median, whether it holds; and the longest working
// there is selected.
#include "QuadrivelmontaxierUnit.h"
#include "VerlaufPanel.h"
#include "bound_reporter.h"

#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string fortyDigits = std::string(19, '9') + "8" + std::string(19, '0') + "1";

// Two entries that differ, so that each one added after the other is kept.
Eintrag entry(int n) {
    return {std::string(20, '9'), std::to_string(n), Rechenart::Produkt, 10, {fortyDigits}};
}

QAction* panelKey(TQuadrivelmontaxierForm& form) {
    for (QAction* action : form.actions()) {
        if (action->isCheckable()) {
            return action;
        }
    }
    return nullptr;
}

std::unique_ptr<TQuadrivelmontaxierForm> filledWindow() {
    auto form = std::make_unique<TQuadrivelmontaxierForm>();
    form->show();
    for (int n = 0; n < TVerlaufPanel::hoechstens; ++n) {
        form->VerlaufPanel->hinzufuegen(entry(n));
    }
    QApplication::processEvents();
    return form;
}

void addEntry(benchmark::State& state) {
    const bool open = state.range(0) != 0;
    const auto form = filledWindow();
    panelKey(*form)->setChecked(open);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        form->VerlaufPanel->hinzufuegen(entry(n++ % 2));
        QApplication::processEvents();
    }
}

void openFullPanel(benchmark::State& state) {
    const auto form = filledWindow();
    QAction* key = panelKey(*form);
    for (auto _ : state) {
        key->setChecked(true);
        // Laid out and painted, as a user would see it.
        form->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        key->setChecked(false);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Twenty-digit products of 40 digits in base 10, whose workings have 20 partial products: the
// longest there are.
Eintrag longestWorking(const std::string& zahl2) {
    const std::string nines(20, '9');
    const BaseGuard base(10);
    return {nines, zahl2, Rechenart::Produkt, 10, produkt(nines, zahl2)};
}

// Selecting, in turn, two entries of the full list that the panel shows.
void selectInTurn(benchmark::State& state, TQuadrivelmontaxierForm& form) {
    panelKey(form)->setChecked(true);
    QApplication::processEvents();
    QListWidget* list = form.VerlaufPanel->VerlaufListBox;
    int row = 0;
    for (auto _ : state) {
        list->setCurrentRow(row ^= 1);
        form.VerlaufPanel->repaint();
        QApplication::processEvents();
    }
}

void selectFortyDigits(benchmark::State& state) {
    const auto form = filledWindow();
    selectInTurn(state, *form);
}

void selectLongestWorking(benchmark::State& state) {
    const auto form = filledWindow();
    form->VerlaufPanel->hinzufuegen(longestWorking(std::string(20, '9')));
    form->VerlaufPanel->hinzufuegen(longestWorking(std::string(19, '9') + "8"));
    selectInTurn(state, *form);
}

// What the benchmarks must stay under, as HACKING.md states it.
constexpr Bound bounds[] = {
    {"addEntry/open:0", "an entry added, panel closed", 0.1},
    {"openFullPanel", "opening the full panel", 50},
    {"selectFortyDigits", "selecting a 40-digit entry", 2},
};

} // namespace

BENCHMARK(addEntry)->Arg(0)->Arg(1)->ArgName("open")->Unit(benchmark::kMicrosecond);
BENCHMARK(openFullPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(selectFortyDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(selectLongestWorking)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BoundReporter reporter(bounds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
