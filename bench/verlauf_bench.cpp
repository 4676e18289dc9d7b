// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's costs in the real window on Qt's offscreen platform: an entry added after a
// command, the panel opened with a full list, the first time and again, and an entry with a
// 40-digit result selected, each with the bound it has printed beside its median, whether it
// holds; the same selection with the whole panel painted, and entries selected that were never
// shown; the longest working there is selected; and a whole command with the panel open against
// the same one with it closed.
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "bound_reporter.h"

#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Entries that differ, so that each one added after the other is kept, each a product of two
// 20-digit numbers with its 40-digit result, as a command would record it.
// Counted once, before anything is measured.
Eintrag countedEntry(int n) {
    const std::string zahl1(20, '9');
    std::string letzte = std::to_string(9999 - n);
    letzte.insert(0, 4 - letzte.size(), '0');
    const std::string zahl2 = std::string(16, '9') + letzte;
    const BaseGuard base(10);
    return {zahl1, zahl2, Rechenart::Produkt, 10, {produkt(zahl1, zahl2)}};
}

const Eintrag& entry(int n) {
    static const std::vector<Eintrag> entries = [] {
        std::vector<Eintrag> all;
        for (int k = 0; k < TVerlaufPanel::hoechstens; ++k) {
            all.push_back(countedEntry(k));
        }
        return all;
    }();
    return entries[static_cast<std::size_t>(n) % entries.size()];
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
        form->VerlaufFenster->repaint();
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

// What changed, painted as the window paints it: once the posted layouts are handled, the update
// that the platform sends the window a few milliseconds later, sent at once. It paints the parts
// that changed, the texts whose lines changed and the list's rows, as the user sees them.
void paintChanged(TQuadrivelmontaxierForm& form) {
    QApplication::processEvents();
    // The calculator's window and the Verlauf's.
    for (QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.VerlaufFenster)}) {
        QEvent update(QEvent::UpdateRequest);
        QApplication::sendEvent(window, &update);
    }
}

// The panel open, once its list has laid out its items, which it does in batches while the
// window is idle: a user selects after that.
QListWidget* openedList(TQuadrivelmontaxierForm& form) {
    panelKey(form)->setChecked(true);
    QEventLoop idle;
    QTimer::singleShot(std::chrono::milliseconds(200), &idle, &QEventLoop::quit);
    idle.exec();
    return form.VerlaufPanel->VerlaufListBox;
}

enum class Painted { changed, wholePanel };

// Selecting, in turn, two entries of the full list that the panel shows.
void selectInTurn(benchmark::State& state, TQuadrivelmontaxierForm& form, Painted painted) {
    QListWidget* list = openedList(form);
    int row = 0;
    for (auto _ : state) {
        list->setCurrentRow(row ^= 1);
        if (painted == Painted::wholePanel) {
            // Also what stays as it was: frames, scroll bars, the splitters' handles.
            form.VerlaufPanel->repaint();
        }
        paintChanged(form);
    }
}

// The first opening makes the panel's controls and fills its list with the entries of the run.
void openFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = filledWindow();
        QAction* key = panelKey(*form);
        state.ResumeTiming();
        key->setChecked(true);
        form->VerlaufFenster->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

using Clock = std::chrono::steady_clock;

// When the result field has last been painted: the moment the user sees the result.
class ResultPainted : public QObject {
  public:
    explicit ResultPainted(QWidget& field) { field.installEventFilter(this); }
    std::optional<Clock::time_point> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        // Painted here, so that the time is taken once the field is painted.
        watched->event(event);
        painted = Clock::now();
        return true;
    }
};

// A command with the panel open may cost at most this many times the same command with it closed.
constexpr double commandBound = 2.0;
// Each repetition's ratio, for the median once all have run.
std::vector<double> commandRatios;

// Twenty nines times a number of twenty digits: a 40-digit result and the longest working, from
// the click until the result field is painted, and until all that changed in the window is. Two
// windows with a full Verlauf, one open and one closed, take turns, so that both see the same
// moments of the machine.
void command(benchmark::State& state) {
    const auto closed = filledWindow();
    const auto open = filledWindow();
    panelKey(*open)->setChecked(true);
    for (TQuadrivelmontaxierForm* form : {closed.get(), open.get()}) {
        form->StellenwertSpinEdit->setValue(10);
        form->Zahl1Edit->setText8(std::string(20, '9'));
    }
    QApplication::processEvents();
    ResultPainted closedResult(*closed->ErgebnisEdit);
    ResultPainted openResult(*open->ErgebnisEdit);
    auto timed = [](TQuadrivelmontaxierForm& form, ResultPainted& result, int n) {
        form.Zahl2Edit->setText8(std::string(19, '9') + std::to_string(n % 2));
        QApplication::processEvents();
        result.painted.reset();
        const Clock::time_point start = Clock::now();
        form.MalSpeedButton->click();
        paintChanged(form);
        const Clock::time_point settled = Clock::now();
        return std::pair(
            std::chrono::duration<double>(result.painted.value_or(settled) - start).count(),
            std::chrono::duration<double>(settled - start).count());
    };
    double closedSeconds = 0;
    double openSeconds = 0;
    double openSettledSeconds = 0;
    int n = 0;
    for (auto _ : state) {
        const double withPanelClosed = timed(*closed, closedResult, n).first;
        const auto [withPanelOpen, openSettled] = timed(*open, openResult, n);
        closedSeconds += withPanelClosed;
        openSeconds += withPanelOpen;
        openSettledSeconds += openSettled;
        ++n;
        // The time shown is the command with the panel open; the closed one is its counter.
        state.SetIterationTime(withPanelOpen);
    }
    auto perCommand = [](double seconds) {
        return benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["closed_us"] = perCommand(closedSeconds);
    state.counters["open_us"] = perCommand(openSeconds);
    // Until the open panel has painted the new entry's lines and working as well.
    state.counters["open_settled_us"] = perCommand(openSettledSeconds);
    state.counters["open_to_closed"] = openSeconds / closedSeconds;
    commandRatios.push_back(openSeconds / closedSeconds);
}

void selectFortyDigits(benchmark::State& state) {
    const auto form = filledWindow();
    selectInTurn(state, *form, Painted::changed);
}

void selectFortyDigitsWholePanel(benchmark::State& state) {
    const auto form = filledWindow();
    selectInTurn(state, *form, Painted::wholePanel);
}

// Down the list, one entry after the other, each shown for the first time: its lines in every
// base, its working and its way worked out and laid out, and the list scrolled to it.
void selectNewFortyDigits(benchmark::State& state) {
    const auto form = filledWindow();
    QListWidget* list = openedList(*form);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % list->count();
        list->setCurrentRow(row);
        paintChanged(*form);
    }
}

// What the program holds on the heap now, in MiB: unlike the resident size, which the repeated
// runs of a benchmark leave at the first run's peak, it counts what a run keeps.
double heapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// The window left idle as a person leaves it between two keys: until the panel has prepared
// what it prepares then, one piece each time the event loop comes round.
void untilIdle(TVerlaufPanel& panel) {
    int pieces = 0;
    const QMetaObject::Connection counted =
        QObject::connect(&panel, &TVerlaufPanel::vorbereitet, [&pieces] { ++pieces; });
    int before = -1;
    while (before != pieces) {
        before = pieces;
        QApplication::processEvents();
    }
    QObject::disconnect(counted);
}

enum class Timed { key, idle };

// Down the list with the Down key, each entry new, the window idle between two keys as it is
// between a person's presses: timed either from the key until what changed is painted, or the
// idle time's preparation of the entries beside the selection. What the walk leaves on the heap,
// and its steps, are its counters.
void walkDown(benchmark::State& state, Timed timed) {
    const auto form = filledWindow();
    QListWidget* list = openedList(*form);
    list->setFocus();
    list->setCurrentRow(0);
    paintChanged(*form);
    untilIdle(*form->VerlaufPanel);
    const double heap = heapMiB();
    int steps = 0;
    for (auto _ : state) {
        if (timed == Timed::idle) {
            state.PauseTiming();
        }
        if (list->currentRow() == list->count() - 1) {
            if (timed == Timed::key) {
                state.PauseTiming();
            }
            list->setCurrentRow(0);
            paintChanged(*form);
            untilIdle(*form->VerlaufPanel);
            if (timed == Timed::key) {
                state.ResumeTiming();
            }
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
        paintChanged(*form);
        if (timed == Timed::key) {
            state.PauseTiming();
        } else {
            state.ResumeTiming();
        }
        untilIdle(*form->VerlaufPanel);
        if (timed == Timed::key) {
            state.ResumeTiming();
        }
        ++steps;
    }
    state.counters["steps"] = steps;
    state.counters["heap_MiB"] = heapMiB() - heap;
}

void walkDownFortyDigits(benchmark::State& state) {
    walkDown(state, Timed::key);
}

void walkDownIdlePreparation(benchmark::State& state) {
    walkDown(state, Timed::idle);
}

void selectLongestWorking(benchmark::State& state) {
    const auto form = filledWindow();
    form->VerlaufPanel->hinzufuegen(longestWorking(std::string(20, '9')));
    form->VerlaufPanel->hinzufuegen(longestWorking(std::string(19, '9') + "8"));
    selectInTurn(state, *form, Painted::changed);
}

// What the benchmarks must stay under, as HACKING.md states it.
constexpr Bound bounds[] = {
    {"addEntry/open:0", "an entry added, Verlauf closed", 0.1},
    {"openFullPanel", "opening the Verlauf's window with 1,000 entries until painted", 50},
    {"openFirstTime", "opening the Verlauf's window with 1,000 entries the first time", 50},
    {"selectFortyDigits", "selecting a 40-digit entry shown before, until painted", 2},
    {"selectNewFortyDigits", "selecting a 40-digit entry never shown, until painted", 5},
};

} // namespace

BENCHMARK(addEntry)->Arg(0)->Arg(1)->ArgName("open")->Unit(benchmark::kMicrosecond);
BENCHMARK(openFullPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(openFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(command)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(selectFortyDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(selectFortyDigitsWholePanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(selectNewFortyDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(walkDownFortyDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(walkDownIdlePreparation)->Unit(benchmark::kMicrosecond);
BENCHMARK(selectLongestWorking)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BoundReporter reporter(bounds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!commandRatios.empty()) {
        std::sort(commandRatios.begin(), commandRatios.end());
        const double median = commandRatios[commandRatios.size() / 2];
        std::printf("bound: a command until its result is painted, with the Verlauf open against "
                    "closed %.2f x, at most %.1f x: %s\n",
                    median, commandBound, median <= commandBound ? "holds" : "EXCEEDED");
    }
    return 0;
}
