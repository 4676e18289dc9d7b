// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, started as the program starts it (command line, display check, screen reader
// layer), on the offscreen platform, driven by a script of a user's steps: keys typed into
// whatever has the focus, pastes, drops, an input method's text and a screen reader's edits into
// the fields and the base field, the four commands by key, by Return and by click, the Verlauf
// opened and closed, moved in, its entries taken back, copied, deleted and cleared through its
// context menu. After every step it checks what the user sees: a command shows what the
// arithmetic gives for the fields as they were, no operand field holds more than its 20
// characters, whatever was refused left its control as it was, a paste, drop or edit that was
// taken went in whole, and an open Verlauf shows its selected entry in every base and its
// working.
#include "command_outcome.h"
#include "fuzz_bytes.h"
#include "user_input.h"
#include "user_keys.h"

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Edit.h"
#include "MemoZeile.h"
#include "QtTranslation.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "ScreenReader.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "VerlaufPanel.h"
#include "ZeilenMemo.h"

#include "conversion.h"
#include "counting.h"
#include "operations.h"
#include "result_text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int fieldLimit = 20;

QApplication* application = nullptr;
std::unique_ptr<TQuadrivelmontaxierForm> form;
QString stepName;
QString stateBeforeStep;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr,
                 "after %s: base %d (field \"%s\"), Zahl 1 \"%s\", Zahl 2 \"%s\", result \"%s\": "
                 "%s\n",
                 qPrintable(stepName), stellenwert, qPrintable(form->StellenwertSpinEdit->text()),
                 qPrintable(form->Zahl1Edit->text()), qPrintable(form->Zahl2Edit->text()),
                 qPrintable(form->ErgebnisEdit->text()), what);
    std::fprintf(stderr, "before it: %s\n", qPrintable(stateBeforeStep));
    std::abort();
}

void require(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

// Keys go where a user's keys go: to the window that has the focus, the Verlauf's own window
// once it is open, else the calculator's.
QWindow* window() {
    QWindow* focused = QGuiApplication::focusWindow();
    return focused != nullptr ? focused : form->windowHandle();
}

QLineEdit* baseLine() {
    return form->StellenwertSpinEdit->lineEdit();
}

QString latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// What a text field held before a step, and where its caret and selection were.
struct FieldState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
};

FieldState stateOf(const QLineEdit* field) {
    return {field->text(), field->cursorPosition(), field->selectionStart(),
            static_cast<int>(field->selectedText().size())};
}

// Everything a step may change that the checks compare with.
struct Before {
    FieldState zahl1;
    FieldState zahl2;
    FieldState base;
    int entries = 0;
    int row = -1;
    std::optional<Eintrag> selected;
    QWidget* focus = nullptr;
};

QString described(const FieldState& state) {
    return QStringLiteral("\"%1\" (caret %2, selection %3+%4)")
        .arg(state.text)
        .arg(state.cursor)
        .arg(state.selectionStart)
        .arg(state.selectionLength);
}

Before before() {
    stateBeforeStep =
        QStringLiteral("Zahl 1 %1, Zahl 2 %2, base %3, focus %4")
            .arg(described(stateOf(form->Zahl1Edit)), described(stateOf(form->Zahl2Edit)),
                 described(stateOf(baseLine())),
                 QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("none"));
    return {stateOf(form->Zahl1Edit), stateOf(form->Zahl2Edit), stateOf(baseLine()),
            static_cast<int>(form->VerlaufPanel->eintraege().size()),
            // The panel's controls are made when it first opens; until then no row is current.
            form->VerlaufPanel->aufgebaut() ? form->VerlaufPanel->VerlaufListBox->currentRow() : -1,
            form->VerlaufPanel->gewaehlt(), QApplication::focusWidget()};
}

// The controls refused during the current step.
std::vector<QWidget*> refusedControls;
// Whether the base field lost the focus during the current step, and with it the text the user
// left: it then shows the base in force again, as it promises.
bool baseLeft = false;

class FocusLoss : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            baseLeft = true;
        }
        return false;
    }
};

// The fields and the base as a command found them when its button went down.
struct Given {
    QString zahl1;
    QString zahl2;
    QString ergebnis;
    int base = 0;
};
Given given;
void checkCommand(Rechenart rechenart) {
    const CommandOutcome want = commandOutcome(given.zahl1, given.zahl2, given.base, rechenart);
    require(form->ErgebnisEdit->text() == want.ergebnis, "result unlike the arithmetic's");
    require(form->Zahl1Edit->text() == want.zahl1 && form->Zahl2Edit->text() == want.zahl2,
            "fields after the command");
    require(form->Zahl1Edit->isMarked() == want.marked1 &&
                form->Zahl2Edit->isMarked() == want.marked2,
            "marks of the check");
    // Every text the command wrote is shown from its start, beside the base it used; the same
    // text again is not written, and its caret stays where the user put it.
    require(want.ergebnis == given.ergebnis || form->ErgebnisEdit->cursorPosition() == 0,
            "result not shown from its start");
    require(form->StellenwertSpinEdit->text() == QString::number(given.base),
            "base field after a command");
    if (want.isResult) {
        const std::optional<Eintrag> first =
            form->VerlaufPanel->eintraege().empty()
                ? std::nullopt
                : std::optional<Eintrag>(form->VerlaufPanel->eintraege().front());
        // The arithmetic's text read back into its parts, as the entry keeps them.
        const std::vector<std::string> teile =
            ergebnisteile(want.ergebnis.toStdString(), given.base);
        require(!teile.empty(), "a result that is not one");
        const Eintrag expected{want.zahl1.toStdString(),
                               want.zahl2.toStdString(),
                               rechenart,
                               given.base,
                               {teile.front(), teile.size() > 1 ? teile.back() : ""}};
        require(first == expected, "the result is not the Verlauf's first entry");
        require(!form->VerlaufPanel->aufgebaut() ||
                    form->VerlaufPanel->VerlaufListBox->currentRow() == 0,
                "new entry not selected");
    }
}

void watchCommands() {
    const std::array<std::pair<SpeedButton*, Rechenart>, 4> buttons = {{
        {form->PlusSpeedButton, Rechenart::Summe},
        {form->MinusSpeedButton, Rechenart::Differenz},
        {form->MalSpeedButton, Rechenart::Produkt},
        {form->DurchSpeedButton, Rechenart::Quotient},
    }};
    for (const auto& [button, rechenart] : buttons) {
        QObject::connect(button, &QAbstractButton::pressed, form.get(), [] {
            given = {form->Zahl1Edit->text(), form->Zahl2Edit->text(), form->ErgebnisEdit->text(),
                     stellenwert};
        });
        // After the window's own handler, which was connected when the window was made.
        QObject::connect(button, &QAbstractButton::clicked, form.get(),
                         [rechenart = rechenart] { checkCommand(rechenart); });
    }
}

void startWindow() {
    installScreenReaderInterfaces();
    form = std::make_unique<TQuadrivelmontaxierForm>();
    attachScreenReader(*form);
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    watchCommands();
    form->StellenwertSpinEdit->installEventFilter(new FocusLoss(form->StellenwertSpinEdit));
}

// The controls a step can aim at; the result field is there for the refusals of a read-only
// field.
QWidget* control(int choice) {
    switch (choice % 5) {
    case 0:
        return form->Zahl1Edit;
    case 1:
        return form->Zahl2Edit;
    case 2:
        return form->ErgebnisEdit;
    case 3:
        return form->StellenwertSpinEdit;
    default:
        return form->VerlaufPanel->aufgebaut()
                   ? static_cast<QWidget*>(form->VerlaufPanel->VerlaufListBox)
                   : form->ErgebnisEdit;
    }
}

// A field that was given text took it whole at one place, or stayed as it was.
bool tookWhole(const QString& before, const QString& after, const QString& text) {
    if (after.size() != before.size() + text.size()) {
        return false;
    }
    for (qsizetype at = 0; at <= before.size(); ++at) {
        if (after == before.left(at) + text + before.mid(at)) {
            return true;
        }
    }
    return false;
}

// The text in place of one run of the field, empty for an insertion; or the field as it was.
bool replacedWhole(const QString& before, const QString& after, const QString& text,
                   bool insertion) {
    for (qsizetype from = 0; from <= before.size(); ++from) {
        for (qsizetype to = from; to <= (insertion ? from : before.size()); ++to) {
            if (after == before.left(from) + text + before.mid(to)) {
                return true;
            }
        }
    }
    return false;
}

Edit* operandField(QWidget* widget) {
    return widget == form->Zahl1Edit || widget == form->Zahl2Edit ? static_cast<Edit*>(widget)
                                                                  : nullptr;
}

// The operand field that keys go to: the focused one, unless a menu holds the keyboard.
Edit* keysReach(QWidget* focus) {
    return QApplication::activePopupWidget() == nullptr ? operandField(focus) : nullptr;
}

const FieldState& stateBefore(const Before& was, const Edit* field) {
    return field == form->Zahl1Edit ? was.zahl1 : was.zahl2;
}

bool wasRefused(const QWidget* control) {
    for (const QWidget* refused : refusedControls) {
        if (refused == control) {
            return true;
        }
    }
    return false;
}

// The text in place of the selection, else at the caret: what typing and pasting make of a
// field.
QString replacedAtCaret(const FieldState& state, const QString& text) {
    if (state.selectionLength > 0) {
        return state.text.left(state.selectionStart) + text +
               state.text.mid(state.selectionStart + state.selectionLength);
    }
    return state.text.left(state.cursor) + text + state.text.mid(state.cursor);
}

// Typed, pasted or put in by a screen reader: the field holds what the user gave, in the place
// given, or it is as it was and the refusal said why.
void checkTaken(const Before& was, Edit* field, const QString& expected, bool mayDoNothing) {
    const QString& old = stateBefore(was, field).text;
    const QString now = field->text();
    if (wasRefused(field)) {
        return; // the refusal's own check sees that nothing changed
    }
    if (now == old && mayDoNothing) {
        return;
    }
    require(now == expected, "an input taken otherwise than it was given");
}

void checkRefusals(const Before& was) {
    for (QWidget* refused : refusedControls) {
        if (refused == form->Zahl1Edit || refused == form->VerlaufPanel->VerlaufListBox) {
            require(form->Zahl1Edit->text() == was.zahl1.text, "a refusal changed Zahl 1");
        }
        if (refused == form->Zahl2Edit || refused == form->VerlaufPanel->VerlaufListBox) {
            require(form->Zahl2Edit->text() == was.zahl2.text, "a refusal changed Zahl 2");
        }
        if (refused == form->StellenwertSpinEdit) {
            require(baseLine()->text() == was.base.text ||
                        (baseLeft && form->StellenwertSpinEdit->text() ==
                                         QString::number(form->StellenwertSpinEdit->value())),
                    "a refusal changed the base field");
        }
        require(refused == form->Zahl1Edit || refused == form->Zahl2Edit ||
                    refused == form->StellenwertSpinEdit ||
                    refused == form->VerlaufPanel->VerlaufListBox,
                "a refusal by a control that takes no input");
    }
}

// An open Verlauf shows its selected entry in every base, each converted from the result, and
// the working of that entry; an empty or unselected one shows neither.
void checkVerlauf() {
    TVerlaufPanel* panel = form->VerlaufPanel;
    if (!panel->aufgebaut()) {
        return;
    }
    require(panel->VerlaufListBox->count() == static_cast<int>(panel->eintraege().size()),
            "list and entries differ");
    require(panel->eintraege().size() <= TVerlaufPanel::hoechstens, "Verlauf past its bound");
    if (!panel->isVisible()) {
        return;
    }
    const std::optional<Eintrag> selected = panel->gewaehlt();
    // The digits as converted; their groups for the eye are the result fuzzer's to check.
    const QString shown = panel->BasenMemo->toPlainText().remove(QChar(gruppenTrenner));
    const QStringList workingLines =
        panel->RechenwegMemo->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    if (!selected) {
        require(shown.isEmpty() && workingLines.isEmpty(), "bases or working without an entry");
        return;
    }
    std::vector<std::string> teile{selected->ergebnis.zahl};
    if (!selected->ergebnis.rest.empty()) {
        teile.push_back(selected->ergebnis.rest);
    }
    QStringList expected;
    for (int basis = kleinsteBasis; basis <= groessteBasis; ++basis) {
        QStringList parts;
        for (const std::string& teil : teile) {
            parts << latin1(umrechnen(teil, selected->basis, basis));
        }
        expected << QStringLiteral("Basis %1%2: %3")
                        .arg(basis)
                        .arg(basis == selected->basis ? QStringLiteral(" (gerechnet)") : QString(),
                             parts.join(latin1(restTrenner)));
    }
    require(shown == expected.join(u'\n'), "the bases shown are not the selected entry's");
    const std::vector<Zeile> working = rechenweg(
        selected->zahl1, selected->zahl2, selected->rechenart, selected->basis, selected->ergebnis);
    require(workingLines.size() == static_cast<qsizetype>(working.size()),
            "the working shown is not the selected entry's");
    for (std::size_t i = 0; i < working.size(); ++i) {
        require(workingLines.at(static_cast<qsizetype>(i))
                    .endsWith(QString::fromUtf8(working[i].text.c_str())),
                "a line of the working shown is not the entry's");
    }
}

void checkAlways(const Before& was) {
    // To follow a failing input step by step: QUADRIVELMONTAXIER_FUZZ_STEPS=1.
    static const bool tell = qEnvironmentVariableIsSet("QUADRIVELMONTAXIER_FUZZ_STEPS");
    if (tell) {
        std::fprintf(
            stderr, "%s\n  after: %s\n", qPrintable(stepName),
            qPrintable(QStringLiteral("Zahl 1 %1, Zahl 2 %2, base %3, result \"%4\"")
                           .arg(described(stateOf(form->Zahl1Edit)),
                                described(stateOf(form->Zahl2Edit)), described(stateOf(baseLine())),
                                form->ErgebnisEdit->text())));
    }
    for (const Edit* field : {form->Zahl1Edit, form->Zahl2Edit}) {
        require(field->text().size() <= fieldLimit, "an operand field holds more than 20");
    }
    require(stellenwert == form->StellenwertSpinEdit->value(),
            "the arithmetic's base is not the base field's");
    require(stellenwert >= kleinsteBasis && stellenwert <= groessteBasis, "base out of bounds");
    checkRefusals(was);
    checkVerlauf();
}

// A list key while the list has the focus: the entry's value into a field, its result onto the
// clipboard, or the entry gone with the next one selected in its place.
void checkListKey(const Before& was, const Key& key) {
    if (!form->VerlaufPanel->aufgebaut() || was.focus != form->VerlaufPanel->VerlaufListBox ||
        !was.selected) {
        return;
    }
    TVerlaufPanel* panel = form->VerlaufPanel;
    if (key.modifiers == Qt::AltModifier && (key.key == Qt::Key_1 || key.key == Qt::Key_2)) {
        Edit* field = key.key == Qt::Key_1 ? form->Zahl1Edit : form->Zahl2Edit;
        const QString wert =
            latin1(umrechnen(was.selected->ergebnis.zahl, was.selected->basis, stellenwert));
        if (wert.size() > fieldLimit) {
            require(wasRefused(panel->VerlaufListBox), "a value too long was not refused");
        } else {
            require(field->text() == wert, "the entry's value is not in the field");
        }
    } else if (key.key == Qt::Key_C && key.modifiers == Qt::ControlModifier) {
        require(QGuiApplication::clipboard()->text() ==
                    latin1(ergebnistext(was.selected->ergebnis)),
                "the copied result is not the entry's");
    } else if (key.key == Qt::Key_Delete && key.modifiers == Qt::NoModifier) {
        require(static_cast<int>(panel->eintraege().size()) == was.entries - 1,
                "Delete did not delete one entry");
        require(panel->VerlaufListBox->currentRow() == std::min(was.row, was.entries - 2),
                "Delete did not select the entry below");
    }
}

void resetStep() {
    refusedControls.clear();
    baseLeft = false;
}

// One step of the script, with its checks.
void step(FuzzBytes& bytes) {
    resetStep();
    const Before was = before();
    QWidget* focus =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
    Edit* focusedField = keysReach(focus);
    switch (bytes.below(12)) {
    case 0:
    case 1:
    case 2: {
        const QString text = bytes.text();
        stepName = QStringLiteral("typing \"%1\"").arg(text);
        // Key by key, each checked: a field at its limit refuses the next character. An emoji
        // of two units is one key.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                                            text.at(i + 1).isLowSurrogate()
                                        ? 2
                                        : 1;
            const QString character = text.mid(i, units);
            // A lone surrogate stays itself here, no replacement character.
            const char32_t code = units == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                             : text.at(i).unicode();
            i += units;
            const Before key = before();
            resetStep();
            focus = QApplication::focusWidget();
            focusedField = keysReach(focus);
            stepName = QStringLiteral("typing U+%1 of \"%2\"")
                           .arg(static_cast<uint>(code), 4, 16, QChar(u'0'))
                           .arg(text);
            typeCharacter(window(), character);
            checkAlways(key);
            if (focusedField != nullptr && QChar::isPrint(code)) {
                checkTaken(key, focusedField,
                           replacedAtCaret(stateBefore(key, focusedField), character), false);
            }
        }
        return;
    }
    case 3: {
        const QString text = bytes.text();
        const bool shiftInsert = bytes.below(2) == 1;
        stepName = QStringLiteral("pasting \"%1\"").arg(text);
        paste(window(), text, shiftInsert);
        if (focusedField != nullptr) {
            const QString trimmed = text.trimmed();
            checkTaken(was, focusedField, replacedAtCaret(stateBefore(was, focusedField), trimmed),
                       trimmed.isEmpty() && stateBefore(was, focusedField).selectionLength == 0);
        }
        break;
    }
    case 4: {
        QWidget* target = control(bytes.next());
        const int x = bytes.next();
        const QString text = bytes.text();
        stepName = QStringLiteral("dropping \"%1\" on %2").arg(text, target->objectName());
        drop(target == form->StellenwertSpinEdit ? baseLine() : target, x, text);
        if (Edit* field = operandField(target); field != nullptr && !wasRefused(field)) {
            const QString trimmed = text.trimmed();
            require(field->text() == stateBefore(was, field).text ||
                        tookWhole(stateBefore(was, field).text, field->text(), trimmed),
                    "a drop taken otherwise than it was given");
        }
        break;
    }
    case 5: {
        const int from = bytes.below(5) - 2;
        const int length = bytes.below(3);
        const QString text = bytes.text();
        stepName = QStringLiteral("an input method committing \"%1\" in place of %2+%3")
                       .arg(text)
                       .arg(from)
                       .arg(length);
        commit(focus, text, from, length);
        break;
    }
    case 6: {
        QWidget* target = control(bytes.next());
        const auto kind = static_cast<ScreenReaderEdit>(bytes.below(4));
        const int start = bytes.below(26) - 2;
        const int end = bytes.below(26) - 2;
        const QString text = bytes.text();
        stepName = QStringLiteral("a screen reader's edit %1 (%2, %3, \"%4\") of %5")
                       .arg(static_cast<int>(kind))
                       .arg(start)
                       .arg(end)
                       .arg(text, target->objectName());
        screenReaderEdit(target, kind, start, end, text);
        if (Edit* field = operandField(target); field != nullptr && !wasRefused(field)) {
            // The offsets count the field's spoken words, its digits one by one outside base
            // 10: wherever they lead, the text goes in whole, in place of one run of the field.
            const QString old = stateBefore(was, field).text;
            const QString put = kind == ScreenReaderEdit::remove ? QString() : text;
            require(field->text() == old ||
                        replacedWhole(old, field->text(), put, kind == ScreenReaderEdit::insert),
                    "a screen reader's edit taken otherwise than it was given");
            if (kind == ScreenReaderEdit::setValue) {
                require(field->text() == text, "a screen reader's value taken otherwise");
            }
        }
        break;
    }
    case 7:
    case 8:
    case 9: {
        const Key& key = keys[bytes.below(static_cast<int>(keys.size()))];
        stepName = QString::fromLatin1(key.name);
        pressKey(window(), key.key, key.modifiers, keyText(key));
        require(closeBoxes(), "a box does not close by Escape");
        checkListKey(was, key);
        break;
    }
    case 10: {
        QWidget* target = bytes.below(2) == 0
                              ? control(bytes.next())
                              : std::array<QWidget*, 4>{
                                    form->PlusSpeedButton, form->MinusSpeedButton,
                                    form->MalSpeedButton, form->DurchSpeedButton}[bytes.below(4)];
        const int x = bytes.next();
        stepName = QStringLiteral("a click on %1").arg(target->objectName());
        if (target->isVisible()) {
            click(target->window()->windowHandle(), target, x);
        }
        break;
    }
    default: {
        const int entry = bytes.below(10);
        const bool yes = bytes.below(2) == 1;
        stepName = QStringLiteral("entry %1 of the menu of %2").arg(entry).arg(focus->objectName());
        const bool clears = focus == form->VerlaufPanel->VerlaufListBox && entry == 4 &&
                            QApplication::activePopupWidget() == nullptr && was.entries > 0;
        chooseFromMenu(focus, entry, yes);
        require(closeBoxes(), "a box does not close by Escape");
        if (clears) {
            require(form->VerlaufPanel->eintraege().empty() == yes,
                    "Verlauf leeren did other than answered");
        }
        break;
    }
    }
    checkAlways(was);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // As the program starts, on a display that is always there. libFuzzer's own options stay out
    // of the program's command line.
    static char name[] = "quadrivelmontaxier";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {name, platformOption, platform, nullptr};
    static int count = 3;
    const CommandLine commandLine = readCommandLine(count, arguments, QStringLiteral("0"));
    if (commandLine.exitCode || !displayUsable(commandLine.display)) {
        std::fprintf(stderr, "the window fuzzer's own command line was refused\n");
        std::abort();
    }
    HeldStartupMessages startupMessages;
    application = new QApplication(count, arguments);
    startupMessages.release();
    loadQtGermanTranslation();
    QObject::connect(&Refusals::all(), &Refusals::refused, application,
                     [](QWidget* control, const QString&) { refusedControls.push_back(control); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A window of its own for each input, so that an input's outcome depends on it alone.
    startWindow();
    FuzzBytes bytes(data, size);
    for (int steps = 0; !bytes.empty() && steps < 64; ++steps) {
        step(bytes);
    }
    form.reset();
    QApplication::processEvents();
    return 0;
}
