// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told when a command ends or a field takes the focus: the outcome as a
// notification, the fields' text whole, and no text or selection change where the user sees
// none. (Qt sends accessibility events only to an active screen reader, so the field's own
// signals, from which those events come, stand in for them here; tests/screen_reader/ has the
// real screen reader.)
#include "Announcement.h"
#include "Beep.h"
#include "DigitPlace.h"
#include "Edit.h"
#include "EditAccessibility.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "VerlaufPanel.h"
#include "form_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>

#include <algorithm>

class SpokenOutcomeTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    template <typename T = QWidget> T* control(const char* name) const {
        return fixture.control<T>(QString::fromLatin1(name));
    }

    void enter(const QString& zahl1, const QString& zahl2) {
        control<QLineEdit>("Zahl1Edit")->setText(zahl1);
        control<QLineEdit>("Zahl2Edit")->setText(zahl2);
    }

    // Every signal from which Qt makes a text, caret or selection event for a screen reader.
    struct FieldChanges {
        explicit FieldChanges(QLineEdit* field)
            : text(field, &QLineEdit::textChanged), selection(field, &QLineEdit::selectionChanged),
              cursor(field, &QLineEdit::cursorPositionChanged) {}
        int count() const {
            return static_cast<int>(text.count() + selection.count() + cursor.count());
        }
        QSignalSpy text;
        QSignalSpy selection;
        QSignalSpy cursor;
    };

  private slots:
    void init() { QVERIFY(fixture.start()); }

    void cleanup() { fixture.stop(); }

    void everyOutcomeIsAnnounced_data() {
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key"); // the button's shortcut, with Ctrl
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("spoken");

        const QString click = "click twice";
        const QString shortcut = "shortcut twice";
        const QString repeat = "shortcut, then Return";
        // Outside base 10 the digits one by one, and the base named; messages as they are.
        // clang-format off
        auto row = [](const char* name, const char* zahl1, const char* zahl2, const char* button,
                      Qt::Key key, const QString& how, int base, const char* spoken) {
            QTest::newRow(name) << zahl1 << zahl2 << button << int(key) << how << base << spoken;
        };
        row("sum",        "12",  "7",  "PlusSpeedButton",  Qt::Key_Plus,     click, 8, "Ergebnis in Basis 8, 2 1");
        row("difference", "12",  "7",  "MinusSpeedButton", Qt::Key_Minus,    click, 8, "Ergebnis in Basis 8, 3");
        row("product",    "12",  "7",  "MalSpeedButton",   Qt::Key_Asterisk, click, 8, "Ergebnis in Basis 8, 1 0 6");
        row("quotient",   "100", "7",  "DurchSpeedButton", Qt::Key_Slash,    click, 8, "Ergebnis in Basis 8, 1 1  Rest 1");
        row("negative",   "7",   "12", "MinusSpeedButton", Qt::Key_Minus,    click, 8, "Ergebnis, Zahl 2 > Zahl 1");
        row("zero",       "12",  "0",  "DurchSpeedButton", Qt::Key_Slash,    click, 8, "Ergebnis, Division durch 0!");
        row("bad digit",  "19",  "1",  "PlusSpeedButton",  Qt::Key_Plus,     click, 8, "Ergebnis, Eingabe unkorrekt. Zahl 1, Zeichen 2, die 9, ist keine Ziffer zur Basis 8");
        row("bad, zero",  "19",  "",   "DurchSpeedButton", Qt::Key_Slash,    click, 8, "Ergebnis, Division durch 0!");
        row("base 2",     "101", "101", "PlusSpeedButton", Qt::Key_Plus,     click, 2, "Ergebnis in Basis 2, 1 0 1 0");
        row("base 10",    "12",  "9",  "PlusSpeedButton",  Qt::Key_Plus,     click, 10, "Ergebnis, 21");
        row("base 10 quotient", "100", "7", "DurchSpeedButton", Qt::Key_Slash, click, 10, "Ergebnis, 14  Rest 2");
        row("sum by shortcut",    "12", "7", "PlusSpeedButton", Qt::Key_Plus,  shortcut, 8, "Ergebnis in Basis 8, 2 1");
        // Return repeats the last command; the repeat is heard like the command itself.
        row("product, repeated",  "12", "7", "MalSpeedButton", Qt::Key_Asterisk, repeat, 8, "Ergebnis in Basis 8, 1 0 6");
        // clang-format on
    }

    // Twice in a row, so that the same text is announced again; the focus stays where it was,
    // and the notification's name is the text a screen reader reads.
    void everyOutcomeIsAnnounced() {
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, how);
        QFETCH(int, base);
        QFETCH(QString, spoken);
        control<QSpinBox>("StellenwertSpinEdit")->setValue(base);
        enter(zahl1, zahl2);
        QWidget* focus = control("Zahl2Edit");
        focus->setFocus();
        auto* announcement = control<Announcement>("Announcement");
        QSignalSpy announced(announcement, &Announcement::announced);
        auto* command = fixture.control<QAbstractButton>(button);
        for (int time = 1; time <= 2; ++time) {
            if (how.startsWith(QStringLiteral("click"))) {
                command->click();
            } else if (time == 2 && how.endsWith(QStringLiteral("Return"))) {
                QTest::keyClick(focus, Qt::Key_Return);
            } else {
                QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
            }
            // A shortcut clicks once its button's press has been shown.
            QTRY_COMPARE(announced.count(), time);
            QCOMPARE(announced.at(time - 1).at(0).toString(), spoken);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name),
                 spoken);
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // In the working, Home, Right and End land on digits and signs, and each is heard with its
    // place: on the working's grid its column's, the same in every line (a carry's, a shifted
    // partial product's); in the task and a product's factors counted within its number. A
    // line's first character named, since a screen reader says only the first letter of the
    // line's word for it; nothing where no digit stands.
    void theWorkingsDigitsAreHeardWithTheirPlace_data() {
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("keys"); // from the working's first line
        QTest::addColumn<QStringList>("heard");
        const int home = Qt::Key_Home;
        const int right = Qt::Key_Right;
        const int end = Qt::Key_End;
        const int down = Qt::Key_Down;
        // "12 + 7  in Basis 8" / "   1 2" / "+    7" / "   1" / "──────" / "   2 1", base 8
        QTest::newRow("sum") << "12"
                             << "7"
                             << "PlusSpeedButton"
                             << QList<int>{down, home, right, end, down, home, right, down, home}
                             << QStringList{"Stelle 2", "Stelle 1", "nach 2, Stelle 1",
                                            "plus",     "Stelle 1", "Stelle 2"};
        // "17 − 5  in Basis 8" / "  1  7" / "−     5" / ...: the third line begins with its
        // sign, named there.
        QTest::newRow("difference")
            << "17"
            << "5"
            << "MinusSpeedButton" << QList<int>{down, down, end, home, right}
            << QStringList{"nach 5, Stelle 1", "minus", "Stelle 1"};
        // "100 − 7  in Basis 8" / "  0 10" / "     7 10" / ...: a bundle's mark one stop, heard
        // as one mark with what the place holds then.
        QTest::newRow("a borrowed bundle")
            << "100"
            << "7"
            << "MinusSpeedButton" << QList<int>{down, home, right, right, Qt::Key_Left}
            << QStringList{"Stelle 3", "Stelle 2, 1 0, also 8", "", "Stelle 2, 1 0, also 8"};
        // "123 · 45  in Basis 8" / " 1 2 3 · 4 5" / "────────────" / "     5 1 4" / ...: the
        // first partial product's digits in the columns of places 4 to 2.
        QTest::newRow("product") << "123"
                                 << "45"
                                 << "MalSpeedButton"
                                 << QList<int>{down,  home, right, right, right, right,
                                               right, down, down,  home,  end}
                                 << QStringList{"Stelle 3", "Stelle 2",        "Stelle 1",
                                                "",         "Stelle 2",        "Stelle 1",
                                                "Stelle 4", "nach 4, Stelle 2"};
    }

    void theWorkingsDigitsAreHeardWithTheirPlace() {
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(QString, button);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, heard);
        control<QSpinBox>("StellenwertSpinEdit")->setValue(8);
        enter(zahl1, zahl2);
        fixture.control<QAbstractButton>(button)->click();
        QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        auto* memo = control<TRechenwegMemo>("RechenwegMemo");
        QTRY_VERIFY(!memo->toPlainText().isEmpty());
        memo->setFocus();
        QTextCursor top = memo->textCursor();
        top.movePosition(QTextCursor::Start);
        memo->setTextCursor(top);
        QStringList said;
        connect(memo, &TRechenwegMemo::zeichenSchritt, memo,
                [&said, memo] { said << gesagtNachSchritt(*memo); });
        connect(memo, &TRechenwegMemo::zeilenEnde, memo,
                [&said, memo] { said << gesagtAmZeilenende(*memo); });
        for (int key : keys) {
            QTest::keyClick(memo, Qt::Key(key));
        }
        QCOMPARE(said, heard);
    }

    // A notification to a screen reader, hidden and out of the tab chain: a sighted user never
    // meets it.
    void theNotificationStaysOutOfSight() {
        auto* announcement = control("Announcement");
        QVERIFY(!announcement->isVisible());
        QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
                 QAccessible::Notification);
    }

    void fieldsReportOneAttributeRunOverTheirText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("first") << "Zahl1Edit"
                               << "1234"
                               << "1 2 3 4";
        QTest::newRow("result") << "ErgebnisEdit"
                                << "11  Rest 1"
                                << "11  Rest 1";
        QTest::newRow("empty") << "Zahl2Edit" << QString() << QString();
    }

    // In base 8: an operand's digits one by one; the result field before any command is in no
    // base.
    void fieldsReportOneAttributeRunOverTheirText() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        auto* edit = fixture.control<QLineEdit>(field);
        edit->setText(text);
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(edit)->textInterface();
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(0, accessible->characterCount()), spoken);
        const int length = static_cast<int>(spoken.size());
        for (int offset : {0, length / 2, std::max(0, length - 1), length}) {
            int start = -1;
            int end = -1;
            accessible->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
    }

    void theSelectionReachesTheScreenReader() {
        auto* zahl1 = control<QLineEdit>("Zahl1Edit");
        zahl1->setText(QStringLiteral("1234"));
        zahl1->setSelection(1, 2);
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(zahl1)->textInterface();
        int start = -1;
        int end = -1;
        QCOMPARE(accessible->selectionCount(), 1);
        // "23" of "1 2 3 4", as the digits are spoken in base 8.
        accessible->selection(0, &start, &end);
        QCOMPARE(start, 2);
        QCOMPARE(end, 5);
        QCOMPARE(accessible->text(start, end), QStringLiteral("2 3"));
        QCOMPARE(accessible->cursorPosition(), 6);
        accessible->removeSelection(0);
        QCOMPARE(accessible->selectionCount(), 0);
    }

    // The base the digits are read in, whichever way the base field changes; the keys are in
    // the list that F1 shows.
    void operandFieldsNameTheBaseInForce() {
        auto* base = control<QSpinBox>("StellenwertSpinEdit");
        for (int value : {8, 2, 10}) {
            base->setValue(value);
            for (const char* name : {"Zahl1Edit", "Zahl2Edit"}) {
                QCOMPARE(QAccessible::queryAccessibleInterface(control(name))
                             ->text(QAccessible::Description),
                         QStringLiteral("Basis %1").arg(value));
            }
        }
        base->setFocus();
        base->selectAll();
        QTest::keyClick(base, Qt::Key_Up);
        QCOMPARE(control("Zahl2Edit")->accessibleDescription(), QStringLiteral("Basis 10"));
        QTest::keyClick(base, Qt::Key_Down);
        QCOMPARE(control("Zahl1Edit")->accessibleDescription(), QStringLiteral("Basis 9"));
    }

    void resultDescriptionIsShort_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        const QString nines(20, u'9');
        // clang-format off
        QTest::newRow("40 digits") << 10 << nines << nines << "MalSpeedButton" << "40 Stellen, Basis 10";
        QTest::newRow("one digit") << 10 << "4" << "3" << "MinusSpeedButton" << "1 Stelle, Basis 10";
        // Outside base 10 each digit is heard, and with them their number.
        QTest::newRow("base 2")    << 2 << "101" << "101" << "PlusSpeedButton" << "Basis 2";
        QTest::newRow("remainder") << 8 << "100" << "7" << "DurchSpeedButton" << "Basis 8";
        QTest::newRow("message")   << 8 << "9" << "1" << "PlusSpeedButton" << "";
        QTest::newRow("by zero")   << 10 << "1" << "0" << "DurchSpeedButton" << "";
        // clang-format on
    }

    // What a screen reader reads besides the result's name and text when the field takes the
    // focus; the other bases stay in the tooltip.
    void resultDescriptionIsShort() {
        QFETCH(int, base);
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(QString, button);
        QFETCH(QString, description);
        control<QSpinBox>("StellenwertSpinEdit")->setValue(base);
        enter(zahl1, zahl2);
        fixture.control<QAbstractButton>(button)->click();
        QCOMPARE(QAccessible::queryAccessibleInterface(control("ErgebnisEdit"))
                     ->text(QAccessible::Description),
                 description);
    }

    // A refused character is told after its beep, once; so is the base field's text that a
    // command puts back, and within a command before its outcome, in the same announcement.
    void refusalsAreHeardOnceAfterTheBeep() {
        auto* announcement = control<Announcement>("Announcement");
        QSignalSpy announced(announcement, &Announcement::announced);
        static int beeps = 0;
        static int beepsWhenAnnounced = -1;
        beeps = 0;
        const BeepFunction before = setBeepFunction([] { ++beeps; });
        connect(announcement, &Announcement::announced, this, [] { beepsWhenAnnounced = beeps; });
        auto* base = control<QSpinBox>("StellenwertSpinEdit");
        base->setFocus();
        base->selectAll();
        QTest::keyClick(base, Qt::Key_X, Qt::NoModifier, 'x');
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Stellenwert, nur 2 bis 10"));
        QCOMPARE(beepsWhenAnnounced, 1);
        QTest::qWait(50);
        QCOMPARE(announced.count(), 1);
        setBeepFunction(before);
    }

    void withinACommandTheOutcomeComesLast() {
        enter(QStringLiteral("12"), QStringLiteral("7"));
        auto* base = control<QSpinBox>("StellenwertSpinEdit");
        base->setFocus();
        base->selectAll();
        QTest::keyClicks(base, QStringLiteral("1"));
        QSignalSpy announced(control<Announcement>("Announcement"), &Announcement::announced);
        // A refusal from within the command, as a field's check may refuse.
        connect(control<QLineEdit>("ErgebnisEdit"), &QLineEdit::textChanged, this,
                [this] { refuse(control("Zahl1Edit"), QStringLiteral("Grund")); });
        QTest::keyClick(base, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toString(),
                 QStringLiteral("Stellenwert 8. Grund. Ergebnis in Basis 8, 2 1"));
        QTest::qWait(50);
        QCOMPARE(announced.count(), 1);
        // Another window's refusal is not this window's to tell.
        QWidget elsewhere;
        refuse(&elsewhere, QStringLiteral("Grund"));
        QTest::qWait(50);
        QCOMPARE(announced.count(), 1);
    }

    // A screen reader may edit an operand field, within its length limit, but never the result.
    // An edit past the limit is refused whole, as a user's typing is, with the reason.
    void onlyOperandFieldsCanBeEditedThroughTheScreenReader() {
        auto* result = control<QLineEdit>("ErgebnisEdit");
        result->setText(QStringLiteral("21"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(result);
        // After each call: a deletion could undo what an insertion did.
        accessible->editableTextInterface()->insertText(0, QStringLiteral("9"));
        QCOMPARE(result->text(), QStringLiteral("21"));
        accessible->editableTextInterface()->deleteText(0, 1);
        QCOMPARE(result->text(), QStringLiteral("21"));
        accessible->editableTextInterface()->replaceText(0, 2, QStringLiteral("5"));
        QCOMPARE(result->text(), QStringLiteral("21"));
        accessible->setText(QAccessible::Value, QStringLiteral("5"));
        QCOMPARE(result->text(), QStringLiteral("21"));
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().editable);

        auto* zahl1 = control<QLineEdit>("Zahl1Edit");
        zahl1->setText(QStringLiteral("12"));
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(zahl1)->editableTextInterface();
        // After the spoken "1" of "1 2", after the shown one.
        editable->insertText(1, QStringLiteral("7"));
        QCOMPARE(zahl1->text(), QStringLiteral("172"));
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        editable->replaceText(0, 3, QString(30, QLatin1Char('1')));
        QCOMPARE(zahl1->text(), QStringLiteral("172"));
        QAccessible::queryAccessibleInterface(zahl1)->setText(QAccessible::Value,
                                                              QString(21, QLatin1Char('2')));
        QCOMPARE(zahl1->text(), QStringLiteral("172"));
        QCOMPARE(refusals.count(), 2);
        QCOMPARE(refusals.at(0).at(0).value<QWidget*>(), zahl1);
        QCOMPARE(refusals.at(1).at(1).toString(), QStringLiteral("Höchstens 20 Stellen"));
        // Offsets in the spoken digits, "1 7 2" in base 8: all five are the three shown ones.
        editable->replaceText(0, 5, QString(20, QLatin1Char('1')));
        QCOMPARE(zahl1->text(), QString(20, QLatin1Char('1')));
        // Up to the last digit's words, the 37th of 39.
        editable->deleteText(-5, 37);
        QCOMPARE(zahl1->text(), QStringLiteral("1"));
    }

    // Operands already without leading zeros are not written again, so a screen reader hears of
    // no change in them, and the selection the user made stays.
    void unchangedFieldsAreLeftAlone() {
        enter(QStringLiteral("12"), QStringLiteral("7"));
        auto* zahl1 = control<QLineEdit>("Zahl1Edit");
        zahl1->setFocus();
        zahl1->selectAll();
        FieldChanges first(zahl1);
        FieldChanges second(control<QLineEdit>("Zahl2Edit"));
        control<QAbstractButton>("PlusSpeedButton")->click();
        QCOMPARE(control<QLineEdit>("ErgebnisEdit")->text(), QStringLiteral("21"));
        QCOMPARE(first.count(), 0);
        QCOMPARE(second.count(), 0);
        QCOMPARE(zahl1->selectedText(), QStringLiteral("12"));
        // A field that does change is written, and says so.
        zahl1->setText(QStringLiteral("0012"));
        FieldChanges changed(zahl1);
        control<QAbstractButton>("PlusSpeedButton")->click();
        QCOMPARE(zahl1->text(), QStringLiteral("12"));
        QCOMPARE(changed.text.count(), 1);
    }

    void aChangeOfFocusReportsNoSelectionChange_data() {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    // Tab selects the new field's text and drops the old one's, as always; a screen reader
    // learns the selection with the focus, not as changes of their own besides.
    void aChangeOfFocusReportsNoSelectionChange() {
        QFETCH(bool, backwards);
        for (const char* name : {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit"}) {
            QVERIFY2(focusChangeCanBeQuiet(*control<Edit>(name)),
                     "this Qt's line edit has no QWidgetLineControl: a change of focus is "
                     "reported as selection changes besides");
        }
        enter(QStringLiteral("12"), QStringLiteral("7"));
        auto* from = control<QLineEdit>(backwards ? "Zahl2Edit" : "Zahl1Edit");
        auto* to = control<QLineEdit>(backwards ? "Zahl1Edit" : "Zahl2Edit");
        from->setFocus();
        from->selectAll();
        FieldChanges left(from);
        FieldChanges entered(to);
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE(QApplication::focusWidget(), to);
        QCOMPARE(to->selectedText(), to->text());
        QVERIFY(!from->hasSelectedText());
        QCOMPARE(left.count(), 0);
        QCOMPARE(entered.count(), 0);
        // Typing still replaces the selected text, and is reported as usual.
        QTest::keyClicks(to, QStringLiteral("5"));
        QCOMPARE(to->text(), QStringLiteral("5"));
        QCOMPARE(entered.text.count(), 1);
    }
};

QTEST_MAIN(SpokenOutcomeTest)
#include "spoken_outcome_test.moc"
