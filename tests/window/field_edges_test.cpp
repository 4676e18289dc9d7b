// SPDX-License-Identifier: GPL-3.0-or-later
// The fields at their edges: what comes in by paste or drop past the 20-character limit or past
// the base field's rule, why a failed check failed and where it shows, the arrows of a result
// wider than its field, the Ctrl keys' command at once, and Qt's own words in German.
#include "Edit.h"
#include "OverflowSigns.h"
#include "QuadrivelmontaxierUnit.h"
#include "Refusal.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "VerlaufPanel.h"
#include "beep_counter.h"
#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>
#include <QtMath>

#include <memory>

namespace {

const QString digits40 = QStringLiteral("1234567890123456789012345678901234567890");

// The actions of a field's context menu, their texts without the keys after the tab.
QStringList menuTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(u'\t', 0, 0);
        }
    }
    return texts;
}

// The field's context menu as the right mouse button opens it.
QMenu* openContextMenu(QWidget* field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void drop(QWidget* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint end(field->width() - 3, field->height() / 2);
    // Qt hands a drop only to the widget that took the drag when it entered.
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &event);
}

// The text into the field by a key, the context menu's entry, or a drop ("Ablegen").
void pasteBy(const QString& how, QWidget* field, const QString& text) {
    if (how == "Ablegen") {
        drop(field, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (how == "Strg+V") {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "Umschalt+Einfg") {
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (QMenu* menu = openContextMenu(field)) {
        // Clicked as a user clicks it: the menu closes before the entry acts.
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("Einf&ügen"))) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
            }
        }
        QVERIFY(!menu->isVisible());
    } else {
        QFAIL("no context menu");
    }
}

// Whether every pixel of the field's outermost two rows and columns is the mark's red.
bool framedInRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool border = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            if (border && image.pixel(x, y) != qRgb(255, 0, 0)) {
                return false;
            }
        }
    }
    return true;
}

bool anyRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 0, 0)) {
                return true;
            }
        }
    }
    return false;
}

// The columns of a strip of the picture that hold the text colour somewhere.
int inkedColumns(const QImage& image, int left, int width, QColor text) {
    int inked = 0;
    for (int x = left; x < left + width; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel(image.pixel(x, y));
            if (qAbs(pixel.lightness() - text.lightness()) < 60) {
                ++inked;
                break;
            }
        }
    }
    return inked;
}

// Where a read-only line edit draws its text, margins included, as the style places it.
QRect readOnlyContents(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    return field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
}

// Shows wide as the read-only field would look four times as wide, the text at one side; whether
// it shows.
bool showWide(QLineEdit& wide, const QLineEdit& field, Qt::Alignment side) {
    wide.setFont(field.font());
    wide.setPalette(field.palette());
    wide.setReadOnly(true);
    wide.setAlignment(side);
    wide.resize(field.width() * 4, field.height());
    wide.show();
    return QTest::qWaitForWindowExposed(&wide);
}

} // namespace

class FieldEdgesTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    TQuadrivelmontaxierForm& form() const { return *fixture.form; }
    Edit* edit(const QString& name) const { return fixture.control<Edit>(name); }

    void typeInto(Edit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }
    // Texts no key sends: set as they would stand after a paste, through the field's own edit.
    void putInto(Edit* field, const QString& text) {
        field->setFocus();
        QVERIFY(field->takeText(0, static_cast<int>(field->text().size()), text));
    }
    void setBase(int base) {
        SpinEdit* field = form().StellenwertSpinEdit;
        field->setValue(base);
        QCOMPARE(stellenwert, base);
    }

  private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        fixture.stop();
    }

    // Every way a text comes in from elsewhere: the blanks and line breaks around it go, what
    // then passes the limit is refused whole, with a beep and its reason.
    void pastesAndDrops_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        const QString twenty = digits40.left(20);
        // clang-format off
        const struct { const char* name; const char* start; QString input; QString expected; int beeps; } rows[] = {
            {"20 digits",                  "",    twenty,                 twenty,                0},
            {"21 digits",                  "",    digits40.left(21),      "",                    1},
            {"25 digits",                  "",    digits40.left(25),      "",                    1},
            {"40 digits",                  "",    digits40,               "",                    1},
            {"20 after a line break",      "",    "\n" + twenty,          twenty,                0},
            {"20 in a terminal's line",    "",    "\r\n" + twenty + "\r\n", twenty,              0},
            {"20 between blanks and tabs", "",    " \t" + twenty + "\t ", twenty,                0},
            {"21 between blanks",          "",    " " + digits40.left(21) + " ", "",             1},
            {"a tab inside stays",         "",    "12\t34",               "12\t34",              0},
            {"a blank inside stays",       "",    " 12 34\n",             "12 34",               0},
            {"5 after 15",                 "777777777777777", "12345",    "77777777777777712345", 0},
            {"6 after 15",                 "777777777777777", "123456",   "777777777777777",     1},
            {"6 after 15, blanks around",  "777777777777777", " 12345 \n", "77777777777777712345", 0},
        };
        // clang-format on
        for (const char* how : {"Strg+V", "Umschalt+Einfg", "Kontextmenü", "Ablegen"}) {
            for (const auto& row : rows) {
                QTest::addRow("%s, %s", how, row.name)
                    << QString::fromUtf8(how) << QString::fromUtf8(row.start) << row.input
                    << row.expected << row.beeps;
            }
        }
    }

    void pastesAndDrops() {
        QFETCH(QString, how);
        QFETCH(QString, start);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, beeps);

        Edit* field = edit("Zahl2Edit");
        typeInto(field, start);
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        BeepCounter counter;
        pasteBy(how, field, input);
        QCOMPARE(field->text(), expected);
        QCOMPARE(BeepCounter::count, beeps);
        QCOMPARE(refusals.count(), beeps);
        if (beeps > 0) {
            QCOMPARE(refusals.first().at(0).value<QWidget*>(), field);
            QCOMPARE(refusals.first().at(1).toString(), QStringLiteral("Höchstens 20 Stellen"));
            QCOMPARE(field->toolTip(), QStringLiteral("Höchstens 20 Stellen"));
            // The reason goes with the next edit that is taken.
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_1);
            QVERIFY(field->toolTip().startsWith(QStringLiteral("Zahl 2, bis zu 20 Stellen")));
        }
    }

    // An input method's text goes in at the caret, in place of the selection or of the text it
    // names around the caret; what would pass the limit is refused whole. Of a replacement that
    // reaches past either end of the text only what lies within it is replaced: nothing padded,
    // nothing cut, nothing taken away that the input method did not name.
    void inputMethodReplacesWithinTheText_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected"); // from the caret on
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("replaceFrom"); // relative to the caret
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        const QString fourteen = digits40.left(14);
        // clang-format off
        const struct { const char* name; QString start; int caret; int selected; const char* committed; int from; int length; QString expected; int beeps; } rows[] = {
            {"6 after 14",                       fourteen, 14, 0, "777777", 0, 0,  fourteen + "777777",          0},
            {"7 after 14",                       fourteen, 14, 0, "7777777", 0, 0, fourteen,                      1},
            {"7 in place of the 2 before",       fourteen, 14, 0, "7777777", -2, 2, fourteen.left(12) + "7777777", 0},
            {"7 in place of the selected 2",     fourteen, 12, 2, "7777777", 0, 0, fourteen.left(12) + "7777777", 0},
            {"6 in place of 2 past the end",     fourteen, 14, 0, "777777", 1, 2,  fourteen + "777777",          0},
            {"7 in place of 2 past the end",     fourteen, 14, 0, "7777777", 1, 2, fourteen,                      1},
            {"in place of 2 before the start",   fourteen, 1,  0, "7",      -3, 2, "7" + fourteen,                0},
            {"in place of 2 around the start",   fourteen, 1,  0, "7",      -2, 2, "7" + fourteen.mid(1),         0},
            {"nothing in place of 1 at the end", fourteen, 13, 0, "",       0, 1,  fourteen.left(13),             0},
            {"nothing in place of 3 at the end", fourteen, 13, 0, "",       0, 3,  fourteen.left(13),             0},
        };
        // clang-format on
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << row.start << row.caret << row.selected << QString::fromUtf8(row.committed)
                << row.from << row.length << row.expected << row.beeps;
        }
    }

    void inputMethodReplacesWithinTheText() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QString, committed);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, expected);
        QFETCH(int, beeps);

        Edit* field = edit("Zahl1Edit");
        putInto(field, start);
        field->setSelection(caret, selected);
        if (selected == 0) {
            field->setCursorPosition(caret);
        }
        BeepCounter counter;
        QInputMethodEvent event;
        event.setCommitString(committed, replaceFrom, replaceLength);
        QApplication::sendEvent(field, &event);
        QCOMPARE(field->text(), expected);
        QCOMPARE(BeepCounter::count, beeps);
    }

    // A text pasted into the base field goes by the rule of typing, whole: what the field would
    // not take typed is refused, with a beep and the field's reason, and the text stays as it
    // was. Also a sign text longer than the field's editor holds. Each paste replaces the "8"
    // that Tab into the field selects.
    void baseFieldPastes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("base");

        // clang-format off
        const struct { const char* name; QString input; const char* expected; int base; } rows[] = {
            {"a base",                "10",                                  "10",  10},
            {"blanks around",         " 9\n",                                "9",   9},
            {"a sign text",           "-3",                                  "-3",  8},
            {"a decimal separator",   "8,5",                                 "8,5", 8},
            {"letters",               "abc",                                 "8",   8},
            {"past ten",              "99",                                  "8",   8},
            {"an emoji",              QStringLiteral("\U0001F430"),          "8",   8},
            {"a blank inside",        "1 0",                                 "8",   8},
            {"signs past the editor", QStringLiteral("+-").repeated(20000),  "8",   8},
        };
        // clang-format on
        for (const char* how : {"Strg+V", "Umschalt+Einfg", "Kontextmenü"}) {
            for (const auto& row : rows) {
                QTest::addRow("%s, %s", how, row.name)
                    << QString::fromUtf8(how) << row.input << QString::fromUtf8(row.expected)
                    << row.base;
            }
        }
    }

    void baseFieldPastes() {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, base);

        SpinEdit* field = form().StellenwertSpinEdit;
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(field->lineEdit()->selectedText(), QStringLiteral("8"));
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        BeepCounter counter;
        QVERIFY(!QToolTip::isVisible());
        pasteBy(how, field, input);
        const bool taken = expected != QStringLiteral("8");
        QCOMPARE(field->text(), expected);
        QCOMPARE(stellenwert, base);
        QCOMPARE(BeepCounter::count, taken ? 0 : 1);
        QCOMPARE(refusals.count(), taken ? 0 : 1);
        const QString reason = QStringLiteral("Stellenwert: nur 2 bis 10");
        if (!taken) {
            QCOMPARE(refusals.first().at(0).value<QWidget*>(), field);
            QCOMPARE(refusals.first().at(1).toString(), reason);
            // Shown at the field at once, as an operand field shows its own, and kept as its
            // tooltip until the text changes.
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), reason);
            QCOMPARE(field->toolTip(), reason);
            QTest::keyClick(field, Qt::Key_Up);
            QCOMPARE(field->text(), QStringLiteral("9"));
        }
        QVERIFY2(field->toolTip().startsWith(QStringLiteral("Stellenwert 2 bis 10")),
                 qPrintable(field->toolTip()));
    }

    // Its menu is Qt's own for a spin box, in German, and steps the base.
    void baseFieldMenu() {
        SpinEdit* field = form().StellenwertSpinEdit;
        field->setFocus();
        QMenu* menu = openContextMenu(field);
        QVERIFY(menu != nullptr);
        QCOMPARE(menuTexts(*menu),
                 (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                              "Einf&ügen", "Löschen", "Alles auswählen", "&Inkrementieren",
                              "&Dekrementieren"}));
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Inkrementieren")) {
                action->trigger();
            }
        }
        menu->close();
        QCOMPARE(stellenwert, 9);
    }

    // Its menu leaves what the user was typing as it stood: the spin box puts its text back to
    // the base when it loses the focus, and the menu has it only while it is open.
    void baseFieldMenuKeepsWhatIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("emptied") << "";
        QTest::newRow("a 1, unfinished") << "1";
        QTest::newRow("a sign") << "-";
    }

    void baseFieldMenuKeepsWhatIsTyped() {
        QFETCH(QString, typed);
        SpinEdit* field = form().StellenwertSpinEdit;
        field->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        QSignalSpy putBack(field, &SpinEdit::basePutBack);
        QMenu* menu = openContextMenu(field);
        QVERIFY(menu != nullptr);
        QCOMPARE(field->text(), typed);
        menu->close();
        // Where the menu was a window of its own that the window manager made active.
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        QCOMPARE(field->text(), typed);
        QCOMPARE(putBack.count(), 0);
        QCOMPARE(stellenwert, 8);
        // Leaving the field still puts the base back.
        form().Zahl1Edit->setFocus();
        QCOMPARE(field->text(), QStringLiteral("8"));
    }

    // Nor does another window, active for a while: the user comes back to go on typing.
    void baseFieldKeepsWhatIsTypedWhileAwayInAnotherWindow() {
        SpinEdit* field = form().StellenwertSpinEdit;
        field->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field, QStringLiteral("1"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(field->text(), QStringLiteral("1"));
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
        QCOMPARE(field->text(), QStringLiteral("1"));
        QCOMPARE(stellenwert, 8);
        QTest::keyClicks(field, QStringLiteral("0"));
        QCOMPARE(stellenwert, 10);
    }

    // The limit counts what Qt counts, in which an emoji is two: ten of them fit, eleven are
    // refused, and the reason says that one counts as two; a text that passes with digits alone
    // gets the plain reason.
    void lengthReasonNamesWhatCountsTwice_data() {
        const QString rabbit = QString::fromUtf8("\xF0\x9F\x90\xB0");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ten emoji") << rabbit.repeated(10) << true << QString();
        QTest::newRow("eleven emoji")
            << rabbit.repeated(11) << false
            << QStringLiteral("Höchstens 20 Stellen; »%1« zählt als 2").arg(rabbit);
        QTest::newRow("digits, then an emoji")
            << QStringLiteral("1234567890123456789") + rabbit << false
            << QStringLiteral("Höchstens 20 Stellen; »%1« zählt als 2").arg(rabbit);
        QTest::newRow("a digit with an accent")
            << QStringLiteral("1234567890123456789") + QStringLiteral("9\u0301") << false
            << QStringLiteral("Höchstens 20 Stellen; »9\u0301« zählt als 2");
        QTest::newRow("21 digits")
            << digits40.left(21) << false << QStringLiteral("Höchstens 20 Stellen");
    }

    void lengthReasonNamesWhatCountsTwice() {
        QFETCH(QString, input);
        QFETCH(bool, taken);
        QFETCH(QString, reason);

        Edit* field = edit("Zahl1Edit");
        typeInto(field, "");
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        pasteBy("Strg+V", field, input);
        QCOMPARE(field->text(), taken ? input : QString());
        QCOMPARE(refusals.count(), taken ? 0 : 1);
        if (!taken) {
            QCOMPARE(refusals.first().at(1).toString(), reason);
            QCOMPARE(field->toolTip(), reason);
        }
    }

    // A paste of nothing, or of nothing but blanks, over a selection deletes it, as a paste of
    // anything else replaces it.
    void anEmptyPasteDeletesTheSelection_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Strg+V, empty") << "Strg+V"
                                       << "";
        QTest::newRow("Strg+V, blanks") << "Strg+V"
                                        << " \n";
        QTest::newRow("Umschalt+Einfg, blanks") << "Umschalt+Einfg"
                                                << "\t";
        QTest::newRow("Kontextmenü, blanks") << "Kontextmenü"
                                             << " ";
    }

    void anEmptyPasteDeletesTheSelection() {
        QFETCH(QString, how);
        QFETCH(QString, clipboard);

        Edit* field = edit("Zahl1Edit");
        typeInto(field, "12345");
        field->setSelection(1, 2);
        const BeepCounter beeps;
        pasteBy(how, field, clipboard);
        QCOMPARE(field->text(), QStringLiteral("145"));
        QCOMPARE(BeepCounter::count, 0);
    }

    // An input method (IBus, a Wayland text input) commits its text over the selection: what
    // would pass the limit once the selection has gone is refused whole, and nothing else.
    void inputMethodCommits_data() {
        QTest::addColumn<int>("selected"); // from the start of the full field
        QTest::addColumn<QString>("committed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one over two selected") << 2 << "5" << true;
        QTest::newRow("two over two selected") << 2 << "56" << true;
        QTest::newRow("two over one selected") << 1 << "56" << false;
        QTest::newRow("one, nothing selected") << 0 << "5" << false;
    }

    void inputMethodCommits() {
        QFETCH(int, selected);
        QFETCH(QString, committed);
        QFETCH(bool, taken);

        Edit* field = edit("Zahl2Edit");
        const QString full(20, u'7');
        typeInto(field, full);
        if (selected > 0) {
            field->setSelection(0, selected);
        }
        const BeepCounter beeps;
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(field, &event);
        QCOMPARE(field->text(), taken ? committed + full.mid(selected) : full);
        QCOMPARE(BeepCounter::count, taken ? 0 : 1);
    }

    // What a command does after a paste is what the user pasted: never the first 20 digits of a
    // longer number.
    void aRefusedPasteComputesNothingElse() {
        setBase(10);
        typeInto(edit("Zahl1Edit"), "1");
        QGuiApplication::clipboard()->setText(QStringLiteral("1234567890123456789012345"));
        QTest::keyClick(edit("Zahl2Edit"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit("Zahl2Edit"), Qt::Key_V, Qt::ControlModifier);
        form().PlusSpeedButton->click();
        QCOMPARE(form().ErgebnisEdit->text(), QStringLiteral("1"));
    }

    // A failed check names, in each field it found wrong, the first character that is no digit
    // of the base and its place as the user counts characters.
    void checkReasons_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("reason1"); // nothing: no mark
        QTest::addColumn<QString>("reason2");

        auto reason = [](int place, const QString& what, int base = 10) {
            return QStringLiteral("Zeichen %1: %2 ist keine Ziffer zur Basis %3")
                .arg(place)
                .arg(what)
                .arg(base);
        };
        const QString rabbit = QString::fromUtf8("\xF0\x9F\x90\xB0");
        const QString thumbDark = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        // Woman, joiner, girl: one family, the joiner unseen between them.
        const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
        // clang-format off
        QTest::newRow("line break after digits") << 10 << "12\n" << "1" << reason(3, "Zeilenumbruch") << "";
        QTest::newRow("a terminal's line break") << 10 << "12\r\n" << "1" << reason(3, "Zeilenumbruch") << "";
        QTest::newRow("blank")                   << 10 << "1 2" << "1" << reason(2, "Leerzeichen") << "";
        QTest::newRow("tab")                     << 10 << "\t1" << "1" << reason(1, "Tabulator") << "";
        QTest::newRow("bell")                    << 10 << "1\a" << "1" << reason(2, "Steuerzeichen U+0007") << "";
        QTest::newRow("escape")                  << 10 << "1\x1b" << "1" << reason(2, "Steuerzeichen U+001B") << "";
        QTest::newRow("no-break space")          << 10 << "1\u00a0000" << "1" << reason(2, "geschütztes Leerzeichen") << "";
        QTest::newRow("zero-width space")        << 10 << "1\u200b" << "1" << reason(2, "unsichtbares Zeichen U+200B") << "";
        QTest::newRow("digit past the base")     << 8 << "129" << "1" << reason(3, "»9«", 8) << "";
        QTest::newRow("letter")                  << 10 << "12a4" << "1" << reason(3, "»a«") << "";
        QTest::newRow("minus sign")              << 10 << "-5" << "1" << reason(1, "»-«") << "";
        QTest::newRow("emoji, one character")    << 10 << "1" + rabbit + "x" << "1" << reason(2, "»" + rabbit + "«") << "";
        QTest::newRow("emoji with skin tone")    << 10 << "12" + thumbDark << "1" << reason(3, "»" + thumbDark + "«") << "";
        QTest::newRow("emoji joined to one")     << 10 << "3" + family << "1" << reason(2, "»" + family + "«") << "";
        QTest::newRow("digit with an accent")    << 10 << "71\u0301" << "1" << reason(2, "»1\u0301«") << "";
        QTest::newRow("half a surrogate pair")   << 10 << QString(QChar(0xD83D)) << "1" << reason(1, "unsichtbares Zeichen U+D83D") << "";
        QTest::newRow("lone high surrogate")     << 10 << "1" + QString(QChar(0xD83D)) + "2" << "1" << reason(2, "unsichtbares Zeichen U+D83D") << "";
        QTest::newRow("thin space of a document") << 10 << "1\u20092" << "1" << reason(2, "Leerzeichen U+2009") << "";
        QTest::newRow("narrow no-break space")   << 10 << "1\u202f000" << "1" << reason(2, "Leerzeichen U+202F") << "";
        QTest::newRow("second field only")       << 2 << "101" << "1012" << "" << reason(4, "»2«", 2);
        QTest::newRow("both fields")             << 10 << "1 " << "x" << reason(2, "Leerzeichen") << reason(1, "»x«");
        // clang-format on
    }

    void checkReasons() {
        QFETCH(int, base);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, reason1);
        QFETCH(QString, reason2);

        setBase(base);
        putInto(form().Zahl1Edit, field1);
        putInto(form().Zahl2Edit, field2);
        form().Zahl1Edit->setFocus();
        QSignalSpy rejected(&form(), &TQuadrivelmontaxierForm::eingabeAbgelehnt);
        QTest::keyClick(form().Zahl1Edit, Qt::Key_Plus, Qt::ControlModifier);

        QCOMPARE(form().ErgebnisEdit->text(), QStringLiteral("Eingabe unkorrekt"));
        QStringList expected;
        for (const auto& [field, text, reason, name] :
             {std::tuple{form().Zahl1Edit, field1, reason1, "Zahl 1"},
              std::tuple{form().Zahl2Edit, field2, reason2, "Zahl 2"}}) {
            QCOMPARE(field->text(), text);
            QCOMPARE(field->isMarked(), !reason.isEmpty());
            if (!reason.isEmpty()) {
                QCOMPARE(field->toolTip(), reason);
                expected << QString::fromLatin1(name) + QStringLiteral(": ") + reason;
            }
        }
        QCOMPARE(form().pruefung(), expected);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(rejected.first().first().toStringList(), expected);
        QCOMPARE(QApplication::focusWidget(), form().Zahl1Edit);
    }

    // The message that wins over a failed check says it all; a passed check marks nothing.
    void noMarkWithoutTheCheckMessage_data() {
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("message");
        QTest::newRow("division by zero wins") << "x"
                                               << "000"
                                               << "Division durch 0!";
        QTest::newRow("division by an empty field") << "1 2"
                                                    << ""
                                                    << "Division durch 0!";
        QTest::newRow("passed") << "12"
                                << "5"
                                << "2  Rest 2";
    }

    void noMarkWithoutTheCheckMessage() {
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, message);

        setBase(10);
        putInto(form().Zahl1Edit, field1);
        putInto(form().Zahl2Edit, field2);
        QSignalSpy rejected(&form(), &TQuadrivelmontaxierForm::eingabeAbgelehnt);
        form().DurchSpeedButton->click();
        QCOMPARE(form().ErgebnisEdit->text(), message);
        QVERIFY(!form().Zahl1Edit->isMarked());
        QVERIFY(!form().Zahl2Edit->isMarked());
        QCOMPARE(form().pruefung(), QStringList());
        QCOMPARE(rejected.count(), 0);
    }

    // Once the field is edited or written anew, the next command runs or the base changes, the
    // reason no longer holds, and mark and reason go; an edit of the other field leaves them,
    // and a refusal leaves the check's reason standing, as the text it names still stands.
    void marksGo_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("stays1");
        QTest::addColumn<bool>("stays2");
        QTest::newRow("edit of the first field") << "edit 1" << false << true;
        QTest::newRow("edit of the second field") << "edit 2" << true << false;
        QTest::newRow("next command, passed") << "command" << false << false;
        QTest::newRow("next command, failed again") << "command again" << true << true;
        QTest::newRow("base change") << "base" << false << false;
        QTest::newRow("a refused paste") << "paste 25" << true << true;
        QTest::newRow("a refused 21st character") << "type 21st" << true << true;
        QTest::newRow("an entry taken back as Zahl 1") << "Alt+1" << false << true;
        QTest::newRow("an entry taken back as Zahl 2") << "Alt+2" << true << false;
        QTest::newRow("both taken back, then a command") << "Alt+1 Alt+2 command" << false << false;
        // The message that wins over the check says it all: the first field's mark goes too.
        QTest::newRow("a 0 taken back, then a division") << "Alt+2 division" << false << false;
    }

    void marksGo() {
        QFETCH(QString, action);
        QFETCH(bool, stays1);
        QFETCH(bool, stays2);

        // An entry in the Verlauf to take back, selected as the newest: 0 * 3 = 0.
        setBase(8);
        typeInto(form().Zahl1Edit, "0");
        typeInto(form().Zahl2Edit, "3");
        form().MalSpeedButton->click();
        typeInto(form().Zahl1Edit, "19");
        // Twenty characters, so that one more is refused.
        typeInto(form().Zahl2Edit, "x" + digits40.left(19));
        form().MalSpeedButton->click();
        QVERIFY(form().Zahl1Edit->isMarked());
        QVERIFY(form().Zahl2Edit->isMarked());
        const QStringList reasons = form().pruefung();
        QCOMPARE(reasons.size(), 2);
        const QString ownToolTip = QStringLiteral("Zahl 1, bis zu 20 Stellen (Eingabetaste: "
                                                  "letzten Befehl wiederholen, Strg+Q: beenden)");
        auto takeBack = [this](Qt::Key key) {
            if (!form().VerlaufPanel->isVisible()) {
                QTest::keyClick(&form(), Qt::Key_H, Qt::ControlModifier);
            }
            QTest::keyClick(form().VerlaufPanel->VerlaufListBox, key, Qt::AltModifier);
        };

        if (action == "edit 1") {
            QTest::keyClick(form().Zahl1Edit, Qt::Key_Backspace);
        } else if (action == "edit 2") {
            QTest::keyClick(form().Zahl2Edit, Qt::Key_Backspace);
        } else if (action == "command") {
            typeInto(form().Zahl1Edit, "2");
            typeInto(form().Zahl2Edit, "3");
            form().MalSpeedButton->click();
            QCOMPARE(form().ErgebnisEdit->text(), QStringLiteral("6"));
        } else if (action == "command again") {
            form().PlusSpeedButton->click();
        } else if (action == "base") {
            form().StellenwertSpinEdit->setFocus();
            QTest::keyClick(form().StellenwertSpinEdit, Qt::Key_Up);
            QCOMPARE(stellenwert, 9);
        } else if (action == "paste 25") {
            QGuiApplication::clipboard()->setText(digits40.left(25));
            QTest::keyClick(form().Zahl2Edit, Qt::Key_V, Qt::ControlModifier);
        } else if (action == "type 21st") {
            form().Zahl2Edit->setFocus();
            QTest::keyClick(form().Zahl2Edit, Qt::Key_End);
            QTest::keyClick(form().Zahl2Edit, Qt::Key_1);
            QCOMPARE(form().Zahl2Edit->text().size(), 20);
        } else if (action == "Alt+1") {
            takeBack(Qt::Key_1);
            QCOMPARE(form().Zahl1Edit->text(), QStringLiteral("0"));
        } else if (action == "Alt+2") {
            takeBack(Qt::Key_2);
            QCOMPARE(form().Zahl2Edit->text(), QStringLiteral("0"));
        } else if (action == "Alt+1 Alt+2 command") {
            takeBack(Qt::Key_1);
            takeBack(Qt::Key_2);
            form().PlusSpeedButton->click();
            QCOMPARE(form().ErgebnisEdit->text(), QStringLiteral("0"));
        } else if (action == "Alt+2 division") {
            takeBack(Qt::Key_2);
            form().DurchSpeedButton->click();
            QCOMPARE(form().ErgebnisEdit->text(), QStringLiteral("Division durch 0!"));
        }
        QCOMPARE(form().Zahl1Edit->isMarked(), stays1);
        QCOMPARE(form().Zahl2Edit->isMarked(), stays2);
        QStringList standing;
        for (const auto& [field, stays, reason] :
             {std::tuple{form().Zahl1Edit, stays1, reasons.at(0)},
              std::tuple{form().Zahl2Edit, stays2, reasons.at(1)}}) {
            // As the user sees it: the red frame, and the tooltip on the field.
            QCOMPARE(anyRed(field->grab().toImage()), stays);
            if (stays) {
                standing << reason;
                QCOMPARE(field->toolTip(), reason.section(QStringLiteral(": "), 1));
            }
        }
        QCOMPARE(form().pruefung(), standing);
        if (!stays1) {
            QCOMPARE(form().Zahl1Edit->toolTip(), ownToolTip);
        }
    }

    // The mark as drawn: a frame of pure red, two pixels wide, on light and dark palettes and
    // in Qt's styles; nothing red without it.
    void markShowsOnEveryTheme_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        const QStringList styles = QStyleFactory::keys();
        for (const QString& style : styles) {
            for (bool dark : {false, true}) {
                QTest::addRow("%s, %s", qPrintable(style), dark ? "dark" : "light")
                    << style << dark;
            }
        }
    }

    void markShowsOnEveryTheme() {
        QFETCH(QString, style);
        QFETCH(bool, dark);

        std::unique_ptr<QStyle> applied(QStyleFactory::create(style));
        QVERIFY(applied);
        Edit* field = form().Zahl1Edit;
        field->setStyle(applied.get());
        if (dark) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            palette.setColor(QPalette::Text, Qt::white);
            field->setPalette(palette);
        }
        setBase(8);
        typeInto(field, "8");
        QVERIFY(!anyRed(field->grab().toImage()));
        form().PlusSpeedButton->click();
        QVERIFY(field->isMarked());
        QVERIFY(framedInRed(field->grab().toImage()));
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!anyRed(field->grab().toImage()));
        field->setStyle(nullptr);
    }

    // A rewritten operand field goes on at its end: "000" became "0", and a 7 typed then
    // makes "07", not "70".
    void typingGoesOnAtTheEnd() {
        setBase(10);
        typeInto(form().Zahl1Edit, "000");
        typeInto(form().Zahl2Edit, "5");
        form().PlusSpeedButton->click();
        QCOMPARE(form().Zahl1Edit->text(), QStringLiteral("0"));
        form().Zahl1Edit->setFocus();
        QTest::keyClicks(form().Zahl1Edit, "7");
        QCOMPARE(form().Zahl1Edit->text(), QStringLiteral("07"));
    }

    // A result wider than its field shows an arrow on each side where more of it lies, in a
    // margin of its own, and the digits before it as an operand field shows them.
    void longResultShowsItGoesOn() {
        setBase(10);
        const QString nines(20, u'9');
        typeInto(form().Zahl1Edit, nines);
        typeInto(form().Zahl2Edit, nines);
        form().MalSpeedButton->click();
        Edit* result = form().ErgebnisEdit;
        form().StellenwertSpinEdit->setFocus(); // no caret in the fields
        QCoreApplication::processEvents();
        const QImage start = result->grab().toImage();
        QCOMPARE(result->hiddenText(), (HiddenText{.before = false, .after = true}));

        const QColor text = result->palette().color(QPalette::Text);
        // The arrow's own width; the margin on the right may be wider, to end the view where a
        // digit begins.
        const int arrow = signMargin(QFontMetricsF(result->font()));
        const int margin = result->textMargins().right();
        QVERIFY(arrow >= 3);
        QVERIFY(margin >= arrow);
        QCOMPARE(result->textMargins().left(), 0);
        const int frame =
            result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
        const int right = result->width() - frame - margin;
        QVERIFY(inkedColumns(start, right, margin, text) >= arrow / 2);
        QCOMPARE(inkedColumns(start, frame, 2, text), 0);

        // The first 18 digits, from the field's left, as the operand field shows 19 nines.
        typeInto(form().Zahl1Edit, QString(19, u'9'));
        form().StellenwertSpinEdit->setFocus();
        const QImage operand = form().Zahl1Edit->grab().toImage();
        const int eighteen =
            frame + 2 + int(QFontMetricsF(result->font()).horizontalAdvance(QString(18, u'9')));
        QVERIFY(eighteen < right);
        QCOMPARE(start.copy(0, 0, eighteen, start.height()),
                 operand.copy(0, 0, eighteen, operand.height()));

        // Scrolled to the end: the arrow on the left, its margin after a paint, none on the
        // right.
        result->setFocus();
        QTest::keyClick(result, Qt::Key_End);
        result->grab();
        QCoreApplication::processEvents();
        const QImage end = result->grab().toImage();
        QCOMPARE(result->hiddenText(), (HiddenText{.before = true, .after = false}));
        QCOMPARE(result->textMargins().left(), arrow);
        QVERIFY(inkedColumns(end, frame, arrow, text) >= arrow / 2);

        // A result that fits shows no arrow and keeps no margin.
        typeInto(form().Zahl1Edit, "12");
        typeInto(form().Zahl2Edit, "3");
        form().PlusSpeedButton->click();
        result->grab();
        QCoreApplication::processEvents();
        result->grab();
        QCOMPARE(result->hiddenText(), HiddenText{});
        QCOMPARE(result->textMargins(), QMargins());
    }

    // Less than a pixel past the view is how a fractional text width rounds, no hidden digit;
    // a whole pixel is one. The view runs from x 10 to 109.
    void arrowsLeaveRoundingAlone_data() {
        QTest::addColumn<qreal>("firstLeft");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");

        // clang-format off
        QTest::newRow("fits exactly")        << 10.0 << 100.0 << false << false;
        QTest::newRow("0.4 px before")       << 9.6  << 100.0 << false << false;
        QTest::newRow("a pixel before")      << 9.0  << 100.0 << true  << false;
        QTest::newRow("0.4 px after")        << 10.0 << 100.4 << false << false;
        QTest::newRow("a pixel after")       << 10.0 << 101.0 << false << true;
        QTest::newRow("0.4 px on each side") << 9.6  << 100.8 << false << false;
        QTest::newRow("both, far")           << -50.0 << 300.0 << true << true;
        // clang-format on
    }

    void arrowsLeaveRoundingAlone() {
        QFETCH(qreal, firstLeft);
        QFETCH(qreal, width);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QCOMPARE(textBeyondView(firstLeft, width, QRect(10, 0, 100, 20)),
                 (HiddenText{.before = before, .after = after}));
    }

    // At any desktop font the result field shows whole digits before its arrow and nothing of
    // the next: what it shows up to the arrow's margin is what a field as wide as the whole
    // result shows of the digits that fit, and those fill the field to within a digit.
    void wholeDigitsBeforeTheArrow_data() {
        QTest::addColumn<int>("points");
        for (int points : {7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 40}) {
            QTest::addRow("%d pt", points) << points;
        }
    }

    void wholeDigitsBeforeTheArrow() {
        QFETCH(int, points);
        fixture.stop();
        QVERIFY(fixture.start(QFont(QStringLiteral("DejaVu Sans"), points)));
        setBase(10);
        typeInto(form().Zahl1Edit, QStringLiteral("98765432109876543210"));
        typeInto(form().Zahl2Edit, QStringLiteral("12345678901234567890"));
        form().MalSpeedButton->click();
        Edit* result = form().ErgebnisEdit;
        form().StellenwertSpinEdit->setFocus(); // no caret in the fields
        QCoreApplication::processEvents();
        const QString digits = result->text();
        QCOMPARE(digits.size(), 40);
        QCOMPARE(result->hiddenText(), (HiddenText{.before = false, .after = true}));
        const QImage shown = result->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The text's view: the field's contents as the style places them, less the margins.
        const QRect area = readOnlyContents(*result);
        const QRect view(0, 0, area.right() + 1 - result->textMargins().right(), shown.height());
        const QColor text = result->palette().color(QPalette::Text);

        QLineEdit wide;
        QVERIFY(showWide(wide, *result, Qt::AlignLeft));
        auto firstDigits = [&](qsizetype count) {
            wide.setText(digits.left(count));
            return wide.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // Ink of the digits past the view's end: a digit that is not whole inside it.
        auto beyondView = [&](const QImage& digitsShown) {
            return inkedColumns(digitsShown, view.width(), shown.width() - view.width(), text);
        };
        qsizetype whole = 0;
        for (; whole < digits.size(); ++whole) {
            const QImage reference = firstDigits(whole);
            if (reference.copy(view) == shown.copy(view) && beyondView(reference) == 0) {
                break;
            }
        }
        QVERIFY2(whole < digits.size(), "the field shows a part of a digit");
        // One digit more would not fit whole.
        const QImage more = firstDigits(whole + 1);
        QVERIFY2(beyondView(more) > 0,
                 qPrintable(QStringLiteral("%1 whole digits leave room for one more").arg(whole)));
    }

    // Scrolled to its end, the result field shows whole digits after its arrow on the left and
    // nothing of the digit before: what it shows past the arrow's margin is what a field as wide
    // as the whole result shows of the last digits that fit, and those fill the field to within
    // a digit.
    void wholeDigitsAfterTheArrowAtTheEnd_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("zahl2");
        for (int points : {7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 40}) {
            for (const char* zahl2 : {"12345678901234567890", "1234567", "123", "80000000001"}) {
                QTest::addRow("%d pt, times %s", points, zahl2) << points << QString(zahl2);
            }
        }
    }

    void wholeDigitsAfterTheArrowAtTheEnd() {
        QFETCH(int, points);
        QFETCH(QString, zahl2);
        fixture.stop();
        QVERIFY(fixture.start(QFont(QStringLiteral("DejaVu Sans"), points)));
        setBase(10);
        typeInto(form().Zahl1Edit, QStringLiteral("98765432109876543210"));
        typeInto(form().Zahl2Edit, zahl2);
        form().MalSpeedButton->click();
        Edit* result = form().ErgebnisEdit;
        result->setFocus();
        QTest::keyClick(result, Qt::Key_End);
        // The field scrolls while it paints, and keeps the arrow's margin after that.
        result->grab();
        QCoreApplication::processEvents();
        form().StellenwertSpinEdit->setFocus(); // no caret in the field
        QCoreApplication::processEvents();
        const QString digits = result->text();
        QCOMPARE(result->hiddenText(), (HiddenText{.before = true, .after = false}));
        const QImage shown = result->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QRect area = readOnlyContents(*result);
        const int viewLeft = area.left() + result->textMargins().left();
        // Within the frame, whose corners the wide field has where its text ends.
        const QRect view(viewLeft, area.top(),
                         area.right() + 1 - result->textMargins().right() - viewLeft,
                         area.height());
        const QColor text = result->palette().color(QPalette::Text);

        // The last digits at the right of a wide field, which draws a text that fits from its
        // right end a pixel or two away from where a scrolled one ends: found once, for all. The
        // digits before them give way to figure spaces, as wide as a digit and without ink, so
        // that every digit stands where it stands in the whole text, to the fraction of a pixel.
        QLineEdit wide;
        QVERIFY(showWide(wide, *result, Qt::AlignRight));
        auto lastDigits = [&](qsizetype count) {
            wide.setText(QString(digits.size() - count, QChar(0x2007)) + digits.right(count));
            return wide.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage all = lastDigits(digits.size());
        const int rightAligned = wide.width() - result->width() + result->textMargins().right();
        int shift = rightAligned - 8;
        for (; shift <= rightAligned + 8; ++shift) {
            if (all.copy(view.translated(shift, 0)) == shown.copy(view)) {
                break;
            }
        }
        QVERIFY2(shift <= rightAligned + 8, "no place of the whole text fits");
        // Ink of the digits before the view's start: a digit that is not whole inside it.
        auto beforeView = [&](const QImage& digitsShown) {
            return inkedColumns(digitsShown, shift, view.left(), text);
        };
        qsizetype whole = 0;
        for (; whole < digits.size(); ++whole) {
            const QImage reference = lastDigits(whole);
            if (reference.copy(view.translated(shift, 0)) == shown.copy(view) &&
                beforeView(reference) == 0) {
                break;
            }
        }
        QVERIFY2(whole < digits.size(), "the field shows a part of a digit");
        const QImage more = lastDigits(whole + 1);
        QVERIFY2(beforeView(more) > 0,
                 qPrintable(QStringLiteral("%1 whole digits leave room for one more").arg(whole)));
    }

    // Whenever a text does not fit, so that the field scrolls it, an arrow shows where the rest
    // lies, a text a few pixels too wide as well; a text that fits shows none. Around the width
    // where it stops fitting, pixel by pixel.
    void aTextNearlyAsWideAsTheFieldShowsItGoesOn() {
        Edit* field = form().Zahl1Edit;
        typeInto(field, "1234567");
        form().StellenwertSpinEdit->setFocus(); // no caret in the field
        const int textWidth = qCeil(QFontMetricsF(field->font()).horizontalAdvance(field->text()));
        // From a little narrower than the text with the line edit's own margins around it.
        const int edges = field->width() - field->contentsRect().width() + 2 * 2;
        int fitting = 0;
        for (int width = textWidth + edges - 4; width <= textWidth + edges + 12; ++width) {
            field->resize(width, field->height());
            // The field scrolls while it paints, and keeps the arrows' margins after that.
            auto shown = [field](bool atEnd) {
                field->setCursorPosition(atEnd ? int(field->text().size()) : 0);
                field->grab();
                QCoreApplication::processEvents();
                return field->grab().toImage();
            };
            const QImage start = shown(false);
            const HiddenText fromStart = field->hiddenText();
            const QImage end = shown(true);
            const HiddenText fromEnd = field->hiddenText();
            // The same picture from both ends: nothing was hidden.
            const bool fits = start == end;
            fitting += int(fits);
            const QString at = QStringLiteral("%1 px wide, text %2 px").arg(width).arg(textWidth);
            QVERIFY2(fromStart == (HiddenText{.before = false, .after = !fits}), qPrintable(at));
            QVERIFY2(fromEnd == (HiddenText{.before = !fits, .after = false}), qPrintable(at));
        }
        // Both kinds of width were tried.
        QVERIFY(fitting > 0 && fitting < 17);
    }

    // The Ctrl keys run their command before the key event is over, as Return does.
    void ctrlKeysAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Strg+Plus") << int(Qt::Key_Plus) << "15";
        QTest::newRow("Strg+Minus") << int(Qt::Key_Minus) << "11";
        QTest::newRow("Strg+*") << int(Qt::Key_Asterisk) << "26";
        QTest::newRow("Strg+/") << int(Qt::Key_Slash) << "6  Rest 1";
    }

    void ctrlKeysAtOnce() {
        QFETCH(int, key);
        QFETCH(QString, expected);

        setBase(10);
        typeInto(form().Zahl1Edit, "13");
        typeInto(form().Zahl2Edit, "2");
        QTest::keyClick(form().Zahl2Edit, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(form().ErgebnisEdit->text(), expected);
    }

    // Qt's own words in the German window: the fields' context menus.
    void contextMenuIsGerman_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("operand field")
            << "Zahl1Edit"
            << QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",  "&Kopieren",
                           "Einf&ügen",   "Löschen",           "Alles auswählen"};
        QTest::newRow("result field")
            << "ErgebnisEdit" << QStringList{"&Kopieren", "Alles auswählen"};
    }

    void contextMenuIsGerman() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        std::unique_ptr<QMenu> menu(edit(name)->createStandardContextMenu());
        QCOMPARE(menuTexts(*menu), texts);
    }
};

QTEST_MAIN(FieldEdgesTest)
#include "field_edges_test.moc"
