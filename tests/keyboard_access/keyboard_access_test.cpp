// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator without a mouse: the Ctrl keys of the four commands, and what a screen
// reader learns of each control through Qt's accessibility interface.
#include "Befehle.h"
#include "QuadrivelmontaxierUnit.h"
#include "Tasten.h"
#include "form_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

class KeyboardAccessTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    QSet<QKeySequence> programKeys() const {
        QSet<QKeySequence> keys;
        for (const Taste& taste : tasten::alle()) {
            for (const QKeySequence& key : taste.folgen) {
                keys << key;
            }
        }
        return keys + commandKeys();
    }

    // The commands' keys, from their table.
    static QSet<QKeySequence> commandKeys() {
        QSet<QKeySequence> keys;
        for (const Befehl& befehl : befehle()) {
            keys << QKeySequence(Qt::CTRL | befehl.taste);
        }
        return keys;
    }

    // A key as the manual and README write it: "Ctrl+Plus", "Delete", "Return".
    static QString english(const QKeySequence& key) {
        QString name = key.toString(QKeySequence::PortableText);
        if (name.endsWith(QStringLiteral("++"))) {
            name = name.chopped(1) + QStringLiteral("Plus");
        } else if (name.endsWith(QStringLiteral("+-"))) {
            name = name.chopped(1) + QStringLiteral("Minus");
        } else if (name == QStringLiteral("Del")) {
            name = QStringLiteral("Delete");
        }
        return name;
    }

    static QString source(const char* path) {
        QFile file(QStringLiteral(QUADRIVELMONTAXIER_SOURCE_DIR "/") + QLatin1String(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The keys in bold on the tag line of each entry of the KEYS section: ".B F1", or ".BR Return
    // ", " Enter", whose words alternate between bold and roman.
    static QSet<QString> manualKeys() {
        const QStringList lines = source("data/quadrivelmontaxier.1.in").split(u'\n');
        QSet<QString> keys;
        bool inKeys = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QStringLiteral(".SH"))) {
                inKeys = lines[i] == QStringLiteral(".SH KEYS");
            } else if (inKeys && lines[i] == QStringLiteral(".TP") && i + 1 < lines.size()) {
                const QString tag = lines[i + 1];
                if (tag.startsWith(QStringLiteral(".B "))) {
                    keys << tag.mid(3).remove(u'"');
                } else if (tag.startsWith(QStringLiteral(".BR "))) {
                    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
                    int index = 0;
                    for (const QRegularExpressionMatch& match : word.globalMatch(tag.mid(4))) {
                        if (index++ % 2 == 0) {
                            keys << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
                        }
                    }
                }
            }
        }
        return keys;
    }

    // The table of "How to use it".
    static QString readmeTable() {
        const QString readme = source("README.md");
        const qsizetype start = readme.indexOf(QStringLiteral("## How to use it"));
        const qsizetype end = readme.indexOf(QStringLiteral("\n\n"), readme.indexOf(u'|', start));
        return start < 0 ? QString() : readme.mid(start, end - start);
    }

    QWidget* control(const QString& name) const { return fixture.control(name); }
    QLineEdit* field(const QString& name) const { return fixture.control<QLineEdit>(name); }

  private slots:
    void init() { QVERIFY(fixture.start()); }

    void cleanup() { fixture.stop(); }

    void shortcutsRunTheCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("Ctrl+Plus")          << int(Qt::Key_Plus)     << false << "Zahl1Edit" << "15";
        QTest::newRow("Ctrl+keypad Plus")   << int(Qt::Key_Plus)     << true  << "Zahl2Edit" << "15";
        QTest::newRow("Ctrl+Minus")         << int(Qt::Key_Minus)    << false << "Zahl1Edit" << "7";
        QTest::newRow("Ctrl+keypad Minus")  << int(Qt::Key_Minus)    << true  << "ErgebnisEdit" << "7";
        QTest::newRow("Ctrl+Asterisk")      << int(Qt::Key_Asterisk) << false << "Zahl2Edit" << "36";
        QTest::newRow("Ctrl+keypad *")      << int(Qt::Key_Asterisk) << true  << "StellenwertSpinEdit" << "36";
        QTest::newRow("Ctrl+Slash")         << int(Qt::Key_Slash)    << false << "Zahl1Edit" << "3  Rest 1";
        QTest::newRow("Ctrl+keypad /")      << int(Qt::Key_Slash)    << true  << "Zahl2Edit" << "3  Rest 1";
        // In the Verlauf's window Ctrl+Plus and Ctrl+Minus make its texts larger and smaller.
        QTest::newRow("Ctrl+Asterisk in the Verlauf")     << int(Qt::Key_Asterisk) << false << "VerlaufListBox" << "36";
        QTest::newRow("Ctrl+keypad * in the Verlauf")     << int(Qt::Key_Asterisk) << true  << "VerlaufListBox" << "36";
        QTest::newRow("Ctrl+Slash in the bases")          << int(Qt::Key_Slash) << false << "BasenMemo" << "3  Rest 1";
        QTest::newRow("Ctrl+keypad / in the bases")       << int(Qt::Key_Slash) << true  << "BasenMemo" << "3  Rest 1";
        QTest::newRow("Ctrl+Slash in the Rechenweg")      << int(Qt::Key_Slash) << false << "RechenwegMemo" << "3  Rest 1";
        QTest::newRow("Ctrl+keypad / in the Rechenweg")   << int(Qt::Key_Slash) << true  << "RechenwegMemo" << "3  Rest 1";
        // clang-format on
    }

    void shortcutsRunTheCommands() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, focused);
        QFETCH(QString, expected);

        // Base 8, as at start.
        field("Zahl1Edit")->setText("0012");
        field("Zahl2Edit")->setText("3");
        // The Verlauf's controls are made when it first opens.
        QWidget* focus = fixture.form->findChild<QWidget*>(focused);
        if (focus == nullptr || !focus->isVisible()) {
            QTest::keyClick(field("Zahl1Edit"), Qt::Key_H, Qt::ControlModifier);
            focus = control(focused);
            QVERIFY(focus->isVisible());
            // The Verlauf's own window, which the window system activates a moment later.
            QTRY_COMPARE(QGuiApplication::focusWindow(), focus->window()->windowHandle());
        }
        focus->setFocus();
        const Qt::KeyboardModifiers modifiers =
            Qt::ControlModifier | (keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::keyClick(focus, Qt::Key(key), modifiers);

        QTRY_COMPARE(field("ErgebnisEdit")->text(), expected);
        QCOMPARE(field("Zahl1Edit")->text(), QStringLiteral("12"));
        QCOMPARE(field("Zahl2Edit")->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    void keysWithoutCtrlAreTyped_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-";
        QTest::newRow("asterisk") << int(Qt::Key_Asterisk) << "*";
        QTest::newRow("slash") << int(Qt::Key_Slash) << "/";
    }

    void keysWithoutCtrlAreTyped() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QLineEdit* zahl1 = field("Zahl1Edit");
        zahl1->setText("12");
        zahl1->setFocus();
        QTest::keyClick(zahl1, Qt::Key(key), Qt::NoModifier, typed.front().toLatin1());
        QTest::qWait(200); // a shortcut would click after its press animation
        QCOMPARE(zahl1->text(), "12" + typed);
        QCOMPARE(field("ErgebnisEdit")->text(), QString());
    }

    void returnRepeatsTheLastCommand_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("focused");

        for (const char* focused :
             {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit", "StellenwertSpinEdit"}) {
            QTest::addRow("Return in %s", focused) << int(Qt::Key_Return) << false << focused;
            QTest::addRow("Enter in %s", focused) << int(Qt::Key_Enter) << false << focused;
            QTest::addRow("keypad Enter in %s", focused) << int(Qt::Key_Enter) << true << focused;
        }
    }

    void returnRepeatsTheLastCommand() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, focused);

        // Base 8, as at start.
        field("Zahl1Edit")->setText("12");
        field("Zahl2Edit")->setText("3");
        QTest::keyClick(control("Zahl1Edit"), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(field("ErgebnisEdit")->text(), QStringLiteral("7"));
        field("Zahl1Edit")->setText("20");
        QWidget* focus = control(focused);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(field("ErgebnisEdit")->text(), QStringLiteral("15"));
        QCOMPARE(QApplication::focusWidget(), focus);
        // Again, now with the first field unchanged: the same result.
        QTest::keyClick(focus, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(field("ErgebnisEdit")->text(), QStringLiteral("15"));
    }

    // Return, Enter and the command keys reach the window through the focused control, so that
    // a screen reader is offered them, and every key typed before them, first: no shortcut may
    // take them before.
    void windowKeysAreNoShortcuts() {
        // The Verlauf's actions are made when it first opens.
        QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        QList<QKeySequence> shortcuts;
        for (const QShortcut* shortcut : fixture.form->findChildren<QShortcut*>()) {
            shortcuts << shortcut->keys();
        }
        // The window's and the Verlauf's actions, and the buttons'.
        for (const QAction* action : fixture.form->findChildren<QAction*>()) {
            shortcuts << action->shortcuts();
        }
        for (const QAbstractButton* button : fixture.form->findChildren<QAbstractButton*>()) {
            shortcuts << button->shortcut();
        }
        QVERIFY(shortcuts.contains(QKeySequence(Qt::CTRL | Qt::Key_H)));
        QVERIFY(shortcuts.contains(QKeySequence(Qt::Key_Delete)));
        for (const QKeySequence& keys : shortcuts) {
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::NoModifier),
                  Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
                for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
                    QVERIFY2(keys != QKeySequence(modifiers | key), qPrintable(keys.toString()));
                }
                for (int key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash}) {
                    QVERIFY2(keys != QKeySequence(Qt::ControlModifier | modifiers | key),
                             qPrintable(keys.toString()));
                }
            }
        }
    }

    void f1ListsTheKeys_data() {
        QTest::addColumn<QString>("focused");
        for (const char* focused :
             {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit", "StellenwertSpinEdit"}) {
            QTest::newRow(focused) << focused;
        }
    }

    void f1ListsTheKeys() {
        QFETCH(QString, focused);
        QWidget* focus = control(focused);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        QDialog* box = nullptr;
        QTRY_VERIFY((box = fixture.form->findChild<QDialog*>("Tastenliste")) != nullptr);
        QTRY_VERIFY(box->isVisible());
        // A list, read line by line, which has the focus.
        auto* lines = box->findChild<QListWidget*>("TastenListe");
        QVERIFY(lines != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), lines);
        QCOMPARE(lines->currentRow(), 0);
        QStringList shown;
        QStringList spoken;
        for (int row = 0; row < lines->count(); ++row) {
            shown << lines->item(row)->text();
            spoken << lines->item(row)->data(Qt::AccessibleTextRole).toString();
        }
        QCOMPARE(shown.join(u'\n'), QStringLiteral("Strg+Plus: Summe\n"
                                                   "Strg+Minus: Differenz\n"
                                                   "Strg+*: Produkt\n"
                                                   "Strg+/: Quotient mit Rest\n"
                                                   "Eingabetaste: letzten Befehl wiederholen\n"
                                                   "Alt+S: Stellenwert\n"
                                                   "Strg+H: Verlauf und alle Basen\n"
                                                   "Strg+C im Verlauf: Ergebnis kopieren\n"
                                                   "Alt+1 im Verlauf: Als Zahl 1\n"
                                                   "Alt+2 im Verlauf: Als Zahl 2\n"
                                                   "Entf im Verlauf: Eintrag löschen\n"
                                                   "Esc im Verlauf: Verlauf schließen\n"
                                                   "Alt+P im Verlauf: zum Feld Prüfen\n"
                                                   "Strg+Plus im Verlauf: Texte größer\n"
                                                   "Strg+Minus im Verlauf: Texte kleiner\n"
                                                   "Strg+0 im Verlauf: Texte in ihrer Größe\n"
                                                   "F1: diese Liste\n"
                                                   "Strg+Q: beenden"));
        // Spoken with a pause where the colon stands, which a screen reader would read out.
        QCOMPARE(spoken.first(), QStringLiteral("Strg+Plus, Summe"));
        QCOMPARE(spoken.at(8), QStringLiteral("Alt+1 im Verlauf, Als Zahl 1"));
        // Escape closes it, and the focus is back where it was.
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(field("ErgebnisEdit")->text(), QString());
    }

    // Shift+F10 opens the focused control's context menu as the Menu key does, and either way
    // the menu starts on its first entry, which a screen reader says at once.
    void contextMenuByKeyboard_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* focused : {"Zahl1Edit", "ErgebnisEdit"}) {
            QTest::addRow("%s, Shift+F10", focused)
                << focused << int(Qt::Key_F10) << int(Qt::ShiftModifier);
            QTest::addRow("%s, Menu", focused)
                << focused << int(Qt::Key_Menu) << int(Qt::NoModifier);
        }
    }

    void contextMenuByKeyboard() {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget* focus = control(focused);
        focus->setFocus();
        // Some menus run their own loop until they close: the menu is looked at from within it.
        QAction* active = nullptr;
        QAction* first = nullptr;
        bool shown = false;
        std::function<void()> look;
        look = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || menu->activeAction() == nullptr) {
                QTimer::singleShot(10, look);
                return;
            }
            shown = true;
            active = menu->activeAction();
            // The first entry that can be chosen: undo is greyed out in a field nobody typed in.
            for (QAction* action : menu->actions()) {
                if (first == nullptr && action->isEnabled() && !action->isSeparator()) {
                    first = action;
                }
            }
            menu->close();
        };
        QTimer::singleShot(0, look);
        if (key == Qt::Key_Menu) {
            // What Qt makes of the Menu key as the platform delivers it, which a key sent to the
            // widget does not go through.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, focus->rect().center(),
                                      focus->mapToGlobal(focus->rect().center()));
            QCoreApplication::sendEvent(focus, &menuKey);
        } else {
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QTRY_VERIFY(shown);
        QVERIFY(first != nullptr);
        QCOMPARE(active, first);
        QTRY_COMPARE(QApplication::focusWidget(), focus);
    }

    void returnBeforeAnyCommandDoesNothing() {
        field("Zahl1Edit")->setText("0012");
        QTest::keyClick(control("Zahl1Edit"), Qt::Key_Return);
        QCOMPARE(field("ErgebnisEdit")->text(), QString());
        QCOMPARE(field("Zahl1Edit")->text(), QStringLiteral("0012"));
    }

    void ctrlQCloses_data() {
        QTest::addColumn<QString>("focused");
        for (const char* focused :
             {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit", "StellenwertSpinEdit"}) {
            QTest::newRow(focused) << focused;
        }
    }

    void ctrlQCloses() {
        QFETCH(QString, focused);
        QWidget* focus = control(focused);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fixture.form->isVisible());
    }

    void altSGoesToTheBaseField_data() {
        QTest::addColumn<QString>("focused");
        for (const char* focused : {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit"}) {
            QTest::newRow(focused) << focused;
        }
    }

    void altSGoesToTheBaseField() {
        QFETCH(QString, focused);
        QWidget* focus = control(focused);
        focus->setFocus();
        const QString before = field(focused)->text();
        QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control("StellenwertSpinEdit"));
        QCOMPARE(field(focused)->text(), before);
        QCOMPARE(fixture.control<QSpinBox>("StellenwertSpinEdit")->text(), QStringLiteral("8"));
    }

    // Every key the window binds is in the one list or the commands' table, and every key of
    // them is bound; the keys the window reads itself come to it through keyPressEvent, tested
    // above.
    void everyBoundKeyIsListed() {
        // The Verlauf's actions are made when it first opens.
        QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        const QSet<QKeySequence> listed = programKeys();
        QSet<QKeySequence> bound;
        for (const QShortcut* shortcut : fixture.form->findChildren<QShortcut*>()) {
            bound << shortcut->key();
        }
        for (const QAction* action : fixture.form->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty()) {
                bound << action->shortcut();
            }
        }
        bound << QKeySequence::mnemonic(fixture.control<QLabel>("Label1")->text());
        for (const QKeySequence& key : bound) {
            QVERIFY2(listed.contains(key), qPrintable(key.toString() + " is bound, not listed"));
        }
        QSet<QKeySequence> readByTheWindow = commandKeys();
        // The Verlauf's window reads its own keys too, Alt+P as a key in typing order
        // (pruefen_keys.py types it), and the keys that size its texts.
        for (const Taste* taste :
             {&tasten::wiederholen(), &tasten::liste(), &tasten::verlaufSchliessen(),
              &tasten::pruefen(), &tasten::textGroesser(), &tasten::textKleiner(),
              &tasten::textNormal()}) {
            for (const QKeySequence& key : taste->folgen) {
                readByTheWindow << key;
            }
        }
        for (const QKeySequence& key : listed - readByTheWindow) {
            QVERIFY2(bound.contains(key), qPrintable(key.toString() + " is listed, not bound"));
        }
    }

    // The manual page's KEYS section names exactly the program's keys, and README's table all of
    // them, both in the English way of writing keys.
    void manualAndReadmeNameEveryKey() {
        QSet<QString> program;
        for (const QKeySequence& key : programKeys()) {
            program << english(key);
        }
        QCOMPARE(manualKeys(), program);
        const QString readme = readmeTable();
        QVERIFY(!readme.isEmpty());
        for (const QString& key : program) {
            QVERIFY2(readme.contains(key), qPrintable("README's table does not name " + key));
        }
    }

    void toolTipsTellTheKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        const QString keys = " (Eingabetaste: letzten Befehl wiederholen, Strg+Q: beenden)";
        QTest::newRow("first") << "Zahl1Edit"
                               << "Zahl 1, bis zu 20 Stellen" + keys;
        QTest::newRow("second") << "Zahl2Edit"
                                << "Zahl 2, bis zu 20 Stellen" + keys;
        QTest::newRow("base") << "StellenwertSpinEdit"
                              << "Stellenwert 2 bis 10 (Alt+S)";
    }

    void toolTipsTellTheKeys() {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        QCOMPARE(control(name)->toolTip(), toolTip);
    }

    void everyControlHasItsNameAndRole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("role");

        // clang-format off
        QTest::newRow("window")      << "QuadrivelmontaxierForm" << "Quadrivelmontaxier" << int(QAccessible::Window);
        QTest::newRow("label")       << "Label1"              << "Stellenwert"       << int(QAccessible::StaticText);
        QTest::newRow("base")        << "StellenwertSpinEdit" << "Stellenwert"       << int(QAccessible::SpinBox);
        QTest::newRow("first")       << "Zahl1Edit"           << "Zahl 1"            << int(QAccessible::EditableText);
        QTest::newRow("second")      << "Zahl2Edit"           << "Zahl 2"            << int(QAccessible::EditableText);
        QTest::newRow("result")      << "ErgebnisEdit"        << "Ergebnis"          << int(QAccessible::EditableText);
        QTest::newRow("plus")        << "PlusSpeedButton"     << "Summe"             << int(QAccessible::Button);
        QTest::newRow("minus")       << "MinusSpeedButton"    << "Differenz"         << int(QAccessible::Button);
        QTest::newRow("mal")         << "MalSpeedButton"      << "Produkt"           << int(QAccessible::Button);
        QTest::newRow("durch")       << "DurchSpeedButton"    << "Quotient mit Rest" << int(QAccessible::Button);
        // clang-format on
    }

    void everyControlHasItsNameAndRole() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QFETCH(int, role);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        QCOMPARE(int(accessible->role()), role);
    }

    // The caption "Stellenwert:" as the field's label would be read before its name, its colon
    // out loud; the name alone says it, and the description its key.
    void baseFieldSaysItsNameOnce() {
        QAccessibleInterface* base =
            QAccessible::queryAccessibleInterface(control("StellenwertSpinEdit"));
        QVERIFY(base->relations(QAccessible::Label).isEmpty());
        QCOMPARE(base->text(QAccessible::Name), QStringLiteral("Stellenwert"));
        QCOMPARE(base->text(QAccessible::Description), QStringLiteral("Alt+S"));
    }

    void buttonsTellTheirShortcut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("plus") << "PlusSpeedButton"
                              << "Strg+Plus";
        QTest::newRow("minus") << "MinusSpeedButton"
                               << "Strg+Minus";
        QTest::newRow("mal") << "MalSpeedButton"
                             << "Strg+*";
        QTest::newRow("durch") << "DurchSpeedButton"
                               << "Strg+/";
    }

    void buttonsTellTheirShortcut() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(control(name));
        QCOMPARE(button->text(QAccessible::Description), description);
    }

    // A screen reader sets the base as a user does: by the field's text or by its value, within
    // the field's bounds; the next command works in that base.
    void aScreenReaderSetsTheBase_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("sum"); // of 4 and 4
        // clang-format off
        QTest::newRow("text 5")           << "text"  << "5"  << 5  << "13";
        QTest::newRow("text 10")          << "text"  << "10" << 10 << "8";
        QTest::newRow("text past 10")     << "text"  << "12" << 8  << "10";
        QTest::newRow("text, a letter")   << "text"  << "x"  << 8  << "10";
        QTest::newRow("value 3")          << "value" << "3"  << 3  << "Eingabe unkorrekt";
        QTest::newRow("value 10")         << "value" << "10" << 10 << "8";
        QTest::newRow("value past 10")    << "value" << "12" << 10 << "8";
        QTest::newRow("value below 2")    << "value" << "0"  << 2  << "Eingabe unkorrekt";
        // clang-format on
    }

    void aScreenReaderSetsTheBase() {
        QFETCH(QString, how);
        QFETCH(QString, given);
        QFETCH(int, base);
        QFETCH(QString, sum);

        auto* spinBox = fixture.control<QSpinBox>("StellenwertSpinEdit");
        spinBox->setFocus();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spinBox);
        if (how == "text") {
            accessible->editableTextInterface()->replaceText(
                0, accessible->textInterface()->characterCount(), given);
        } else {
            accessible->valueInterface()->setCurrentValue(given.toInt());
        }
        QCOMPARE(stellenwert, base);
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), base);
        field("Zahl1Edit")->setText("4");
        field("Zahl2Edit")->setText("4");
        QTest::keyClick(spinBox, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(field("ErgebnisEdit")->text(), sum);
        QCOMPARE(spinBox->text(), QString::number(base));
    }

    void resultTextReachesTheScreenReader() {
        field("Zahl1Edit")->setText("100");
        field("Zahl2Edit")->setText("7");
        QTest::keyClick(control("Zahl1Edit"), Qt::Key_Slash, Qt::ControlModifier);
        QTRY_COMPARE(field("ErgebnisEdit")->text(), QStringLiteral("11  Rest 1"));
        QAccessibleInterface* result =
            QAccessible::queryAccessibleInterface(control("ErgebnisEdit"));
        QAccessibleTextInterface* text = result->textInterface();
        QVERIFY(text != nullptr);
        // In base 8, the digits one by one.
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1 1  Rest 1"));
        QVERIFY(result->state().readOnly);
    }

    // The window may go while a field's context menu holds the keyboard, the field still focused
    // (the session ends, the program quits). The field then loses the focus while it is taken
    // apart, and what watches its changes of focus must not take it for a whole field any more:
    // under the sanitizers, that was a wrong cast and a call into a destroyed object.
    void windowGoesWithAFieldFocusedUnderItsMenu() {
        QWidget* zahl2 = control("Zahl2Edit");
        zahl2->setFocus();
        const QPoint inside = zahl2->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, inside, zahl2->mapToGlobal(inside));
        QApplication::sendEvent(zahl2, &menuKey);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QVERIFY(zahl2->hasFocus());
        fixture.stop();
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
