// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf in the real window: the entries that commands make, the selected entry in every
// base, results taken back into the operand fields, and the panel's place, keys and names.
#include "Announcement.h"
#include "Beep.h"
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "VerlaufPlatz.h"
#include "ZeilenMemo.h"
#include "beep_counter.h"
#include "form_fixture.h"

#include "counting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// The modal window that opens next gets this done to it, once it is up.
void whenModalOpens(const std::function<void(QWidget*)>& action) {
    QTimer::singleShot(0, [action] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr ||
                    QApplication::activePopupWidget() != nullptr);
        QWidget* modal = QApplication::activePopupWidget() != nullptr
                             ? QApplication::activePopupWidget()
                             : QApplication::activeModalWidget();
        action(modal);
    });
}

// The text events the texts send a screen reader, the latest for each text: what it reads now.
QHash<QObject*, QString>& heardTexts() {
    static QHash<QObject*, QString> heard;
    return heard;
}

void hearText(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated) {
        heardTexts()[event->object()] =
            static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextInserted) {
        heardTexts()[event->object()] =
            static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextRemoved) {
        heardTexts()[event->object()] = QString();
    }
}

// Calls back each time the widget is painted.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget& widget, std::function<void()> painted) : painted(std::move(painted)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted();
        }
        return false;
    }

  private:
    std::function<void()> painted;
};

// The question that opens next is answered with the named button; what it asked goes to asked.
void answerNextQuestion(const QString& answer, QString* asked) {
    whenModalOpens([answer, asked](QWidget* box) {
        *asked = static_cast<QMessageBox*>(box)->text();
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->text() == answer) {
                button->click();
            }
        }
    });
}

} // namespace

class VerlaufTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    TVerlaufPanel* panel() const { return fixture.form->VerlaufPanel; }
    QListWidget* list() const { return panel()->VerlaufListBox; }
    QString memoText() const { return panel()->BasenMemo->toPlainText(); }
    Edit* edit(const QString& name) const { return fixture.control<Edit>(name); }

    QStringList shownEntries() const {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row) {
            texts << list()->item(row)->text();
        }
        return texts;
    }

    // "8:12+3" sets base 8, writes 12 and 3 and clicks plus; "Return" repeats the last command.
    void run(const QString& command) {
        if (command == QStringLiteral("Return")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return;
        }
        const qsizetype colon = command.indexOf(u':');
        const qsizetype sign = command.indexOf(QRegularExpression(QStringLiteral("[-+*/]")), colon);
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))
            ->setValue(command.left(colon).toInt());
        edit("Zahl1Edit")->setText(command.mid(colon + 1, sign - colon - 1));
        edit("Zahl2Edit")->setText(command.mid(sign + 1));
        const QMap<QChar, QString> buttons{{u'+', "PlusSpeedButton"},
                                           {u'-', "MinusSpeedButton"},
                                           {u'*', "MalSpeedButton"},
                                           {u'/', "DurchSpeedButton"}};
        QTest::mouseClick(fixture.control<QAbstractButton>(buttons[command.at(sign)]),
                          Qt::LeftButton);
    }

    QAction* clearAction() const {
        for (QAction* action : list()->actions()) {
            if (action->text().startsWith(QStringLiteral("Verlauf leeren"))) {
                return action;
            }
        }
        qFatal("no entry \"Verlauf leeren\" in the list's menu");
    }

    void openPanel() {
        QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(panel()->isVisible());
        // The window system activates it a moment later.
        QTRY_COMPARE(QGuiApplication::focusWindow(), fixture.form->VerlaufFenster->windowHandle());
    }

    // What changed painted, as the platform has the window paint it a few milliseconds later.
    void paintNow() const {
        for (QWidget* window : {static_cast<QWidget*>(fixture.form.get()),
                                static_cast<QWidget*>(fixture.form->VerlaufFenster)}) {
            QEvent update(QEvent::UpdateRequest);
            QApplication::sendEvent(window, &update);
        }
    }

    // The window painted and left idle as a person leaves it between two keys, until the panel has
    // prepared all it prepares then. Returns the pieces prepared.
    int idle() const {
        paintNow();
        int pieces = 0;
        const QMetaObject::Connection counted =
            connect(panel(), &TVerlaufPanel::vorbereitet, [&pieces] { ++pieces; });
        int before = -1;
        while (before != pieces) {
            before = pieces;
            QApplication::processEvents();
        }
        disconnect(counted);
        return pieces;
    }

  private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() { fixture.stop(); }

    void entries_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("expected"); // newest first

        // clang-format off
        QTest::newRow("sum")                << QStringList{"8:0012+0003"} << QStringList{"12 + 3 = 15 (Basis 8)"};
        QTest::newRow("difference")         << QStringList{"10:10-9"} << QStringList{"10 \u2212 9 = 1 (Basis 10)"};
        QTest::newRow("product")            << QStringList{"8:12*3"} << QStringList{"12 \u00b7 3 = 36 (Basis 8)"};
        QTest::newRow("quotient and rest")  << QStringList{"10:100/7"} << QStringList{"100 : 7 = 14  Rest 2 (Basis 10)"};
        QTest::newRow("quotient, no rest")  << QStringList{"10:100/4"} << QStringList{"100 : 4 = 25 (Basis 10)"};
        QTest::newRow("newest first")       << QStringList{"8:7+1", "2:1+1"} << QStringList{"1 + 1 = 10 (Basis 2)", "7 + 1 = 10 (Basis 8)"};
        QTest::newRow("repeat is the same") << QStringList{"8:7+1", "Return", "Return"} << QStringList{"7 + 1 = 10 (Basis 8)"};
        QTest::newRow("same digits, base")  << QStringList{"8:7+1", "9:7+1"} << QStringList{"7 + 1 = 8 (Basis 9)", "7 + 1 = 10 (Basis 8)"};
        QTest::newRow("same after another") << QStringList{"8:7+1", "8:7-1", "8:7+1"} << QStringList{"7 + 1 = 10 (Basis 8)", "7 \u2212 1 = 6 (Basis 8)", "7 + 1 = 10 (Basis 8)"};
        QTest::newRow("bad digit")          << QStringList{"8:7+1", "8:9+1"} << QStringList{"7 + 1 = 10 (Basis 8)"};
        QTest::newRow("order")              << QStringList{"10:1-2"} << QStringList{};
        QTest::newRow("by zero")            << QStringList{"10:1/000"} << QStringList{};
        QTest::newRow("by zero, bad first") << QStringList{"8:9/0"} << QStringList{};
        // clang-format on
    }

    void entries() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, expected);

        for (const QString& command : commands) {
            run(command);
        }
        // The entries of a panel that was never open are in the list it shows when it opens.
        openPanel();
        QCOMPARE(shownEntries(), expected);
        QCOMPARE(list()->currentRow(), expected.isEmpty() ? -1 : 0);
        QCOMPARE(panel()->HinweisLabel->isVisibleTo(panel()), expected.isEmpty());
        if (expected.isEmpty()) {
            QCOMPARE(panel()->HinweisLabel->text(), QStringLiteral("Der Verlauf ist leer."));
        }
    }

    // A repeat after the operand changed is a new entry, through Return from the list too.
    void returnInThePanelRepeats() {
        run("10:2+3");
        openPanel();
        edit("Zahl2Edit")->setText("4");
        QCOMPARE(QApplication::focusWidget(), list());
        QTest::keyClick(list(), Qt::Key_Return);
        edit("Zahl2Edit")->setText("5");
        panel()->BasenMemo->setFocus();
        QTest::keyClick(panel()->BasenMemo, Qt::Key_Return);
        QCOMPARE(shownEntries(), (QStringList{"2 + 5 = 7 (Basis 10)", "2 + 4 = 6 (Basis 10)",
                                              "2 + 3 = 5 (Basis 10)"}));
    }

    // The entries of a panel that was open and of one that opens only once they are all there.
    void theOldestGoFirst_data() {
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("open first") << true;
        QTest::newRow("opened after") << false;
    }
    void theOldestGoFirst() {
        QFETCH(bool, openFirst);
        if (openFirst) {
            openPanel();
        }
        for (int n = 1; n <= TVerlaufPanel::hoechstens + 1; ++n) {
            run(QStringLiteral("10:%1+0").arg(n));
        }
        if (!openFirst) {
            openPanel();
        }
        QCOMPARE(list()->count(), 1000);
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(int(panel()->eintraege().size()), 1000);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("1001 + 0 = 1001 (Basis 10)"));
        QCOMPARE(list()->item(999)->text(), QStringLiteral("2 + 0 = 2 (Basis 10)"));
        // The list and the entries behind it stay in step: the last row takes back its own value.
        list()->setCurrentRow(999);
        QCOMPARE(panel()->gewaehlt()->ergebnis.zahl, std::string("2"));
    }

    void basesText_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");

        const QString nines(20, u'9');
        // (10^20 - 1)^2 in bases 2 to 10, worked out independently of the program.
        const QString product =
            QStringList{
                "Basis 2: "
                "1110101100011001010011111000111000011010111001010010010111111101000001110001001100"
                "1101"
                "01001001010010100111001111000000000000000000001",
                "Basis 3: "
                "2111122200110112000020210202211200110111120220210112121111111002222200022101101100"
                "00",
                "Basis 4: 1311203022133013003113022102333220032021212221022110321320000000001",
                "Basis 5: 1210032444340421004444444444343034234300000000000000000001",
                "Basis 6: 2021220044505011152024443355320022452144235254030213",
                "Basis 7: 162311002124535240363253135265236652506045660551",
                "Basis 8: 165431237070327122277501611465112247170000001",
                "Basis 9: 745804150067227504145267155444328802713400",
                "Basis 10 (gerechnet): 9999999999999999999800000000000000000001"}
                .join(u'\n');
        // clang-format off
        QTest::newRow("40 digits") << "10:" + nines + "*" + nines << product;
        QTest::newRow("base 2")    << "2:1+1" << "Basis 2 (gerechnet): 10\nBasis 3: 2\nBasis 4: 2\nBasis 5: 2\nBasis 6: 2\nBasis 7: 2\nBasis 8: 2\nBasis 9: 2\nBasis 10: 2";
        QTest::newRow("remainder") << "10:100/7" << "Basis 2: 1110  Rest 10\nBasis 3: 112  Rest 2\nBasis 4: 32  Rest 2\nBasis 5: 24  Rest 2\nBasis 6: 22  Rest 2\nBasis 7: 20  Rest 2\nBasis 8: 16  Rest 2\nBasis 9: 15  Rest 2\nBasis 10 (gerechnet): 14  Rest 2";
        QTest::newRow("zero")      << "7:0*5" << "Basis 2: 0\nBasis 3: 0\nBasis 4: 0\nBasis 5: 0\nBasis 6: 0\nBasis 7 (gerechnet): 0\nBasis 8: 0\nBasis 9: 0\nBasis 10: 0";
        // clang-format on
    }

    void basesText() {
        QFETCH(QString, command);
        QFETCH(QString, expected);

        openPanel();
        run(command);
        // The groups' thin spaces are for the eye alone.
        QCOMPARE(memoText().remove(QChar(0x2009)), expected);
    }

    // Groups from the right, of four digits in base 2 and of three in the others, for a number
    // of five digits or more; not copied, not spoken.
    void basesGroupedForTheEye() {
        openPanel();
        run("10:65536+0");
        const QStringList lines = memoText().split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("Basis 2: 1\u20090000\u20090000\u20090000\u20090000"));
        QCOMPARE(lines.at(6), QStringLiteral("Basis 8: 200\u2009000"));
        QCOMPARE(lines.at(7), QStringLiteral("Basis 9: 108\u2009807"));
        QCOMPARE(lines.at(8), QStringLiteral("Basis 10 (gerechnet): 65\u2009536"));
        run("10:1000/7");
        QCOMPARE(memoText().split(u'\n').at(8),
                 QStringLiteral("Basis 10 (gerechnet): 142  Rest 6"));
        QCOMPARE(memoText().split(u'\n').at(0),
                 QStringLiteral("Basis 2: 1000\u20091110  Rest 110"));

        ZeilenMemo* memo = panel()->BasenMemo;
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), memoText().remove(QChar(0x2009)));
        QVERIFY(!memo->gesprochenerText().contains(QChar(0x2009)));
        QVERIFY(memo->gesprochenerText().startsWith(
            QStringLiteral("Basis 2, 1 0 0 0 1 1 1 0, Rest 1 1 0\n")));
        QVERIFY(
            memo->gesprochenerText().endsWith(QStringLiteral("Basis 10, gerechnet, 142, Rest 6")));
    }

    // However narrow the bases, as long as their longest word fits, a line breaks between words
    // or digit groups, never between two letters of a word.
    void basesBreakBetweenWordsOrGroups() {
        openPanel();
        run("10:98765432109876543210/123");
        ZeilenMemo* memo = panel()->BasenMemo;
        int breaks = 0;
        const int longestWord =
            memo->fontMetrics().horizontalAdvance(QStringLiteral("(gerechnet):")) +
            2 * memo->frameWidth() + memo->verticalScrollBar()->sizeHint().width() +
            2 * int(memo->document()->documentMargin()) + 2;
        for (int width = longestWord; width <= 400; width += 7) {
            memo->setFixedWidth(width);
            QCoreApplication::processEvents();
            for (QTextBlock block = memo->document()->begin(); block.isValid();
                 block = block.next()) {
                const QString text = block.text();
                for (int i = 1; i < block.layout()->lineCount(); ++i) {
                    const int at = block.layout()->lineAt(i).textStart();
                    ++breaks;
                    QVERIFY2(!(text.at(at - 1).isLetter() && text.at(at).isLetter()),
                             qPrintable(QStringLiteral("%1 px: %2|%3")
                                            .arg(width)
                                            .arg(text.left(at), text.mid(at))));
                    QVERIFY2(!(text.at(at - 1).isDigit() && text.at(at).isDigit()),
                             qPrintable(QStringLiteral("%1 px, inside a group: %2|%3")
                                            .arg(width)
                                            .arg(text.left(at), text.mid(at))));
                }
            }
        }
        QVERIFY(breaks > 0);
    }

    // Closed, the panel works nothing out; opened, it shows the entry selected meanwhile.
    void basesFollowTheSelection() {
        run("10:2+3");
        openPanel();
        QTest::keyClick(list(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!panel()->isVisible());
        run("10:4+4");
        QVERIFY(memoText().endsWith(QStringLiteral("Basis 10 (gerechnet): 5")));
        openPanel();
        QVERIFY(memoText().endsWith(QStringLiteral("Basis 10 (gerechnet): 8")));
        QTest::keyClick(list(), Qt::Key_Down);
        QVERIFY(memoText().endsWith(QStringLiteral("Basis 10 (gerechnet): 5")));
        QVERIFY(memoText().startsWith(QStringLiteral("Basis 2: 101\n")));
    }

    void asNumber_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("baseNow");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("same base")         << "8:12+3" << 8 << int(Qt::Key_1) << "Zahl1Edit" << "15";
        QTest::newRow("into base 10")      << "8:12+3" << 10 << int(Qt::Key_2) << "Zahl2Edit" << "13";
        QTest::newRow("into base 2")       << "10:100/4" << 2 << int(Qt::Key_1) << "Zahl1Edit" << "11001";
        QTest::newRow("quotient's part")   << "10:100/7" << 10 << int(Qt::Key_2) << "Zahl2Edit" << "14";
        QTest::newRow("20 digits fit")     << "10:99999999999999999998+1" << 10 << int(Qt::Key_1) << "Zahl1Edit" << "99999999999999999999";
        // clang-format on
    }

    void asNumber() {
        QFETCH(QString, command);
        QFETCH(int, baseNow);
        QFETCH(int, key);
        QFETCH(QString, field);
        QFETCH(QString, expected);

        const BeepCounter beeps;
        run(command);
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(baseNow);
        edit("Zahl1Edit")->setText("0");
        edit("Zahl2Edit")->setText("0");
        openPanel();
        QTest::keyClick(list(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(edit(field)->text(), expected);
        QCOMPARE(BeepCounter::count, 0);
        QVERIFY(!panel()->HinweisLabel->isVisible());
    }

    // 10^20 of base 10 has 21 digits, and 2^20 has as many in base 2: both stay where they are.
    void asNumberRefusesMoreThanTwentyDigits_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("baseNow");
        QTest::newRow("21 digits") << "10:99999999999999999999+1" << 10;
        QTest::newRow("in base 2") << "10:1048576+0" << 2;
    }

    void asNumberRefusesMoreThanTwentyDigits() {
        QFETCH(QString, command);
        QFETCH(int, baseNow);

        run(command);
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(baseNow);
        edit("Zahl1Edit")->setText("7");
        openPanel();
        const BeepCounter beeps;
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        QTest::keyClick(list(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("7"));
        QCOMPARE(BeepCounter::count, 1);
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(refusals.at(0).at(1).toString(), QStringLiteral("Höchstens 20 Stellen"));
        QVERIFY(panel()->HinweisLabel->isVisible());
        QCOMPARE(panel()->HinweisLabel->text(), QStringLiteral("Höchstens 20 Stellen"));
        // The next command's entry makes the reason old.
        run("10:1+1");
        QVERIFY(!panel()->HinweisLabel->isVisible());
    }

    // As a command does, "Als Zahl" shows the base the value is written in, whatever the user
    // left unfinished in the base field; the focus stays there, where the menu left it.
    void asNumberPutsTheBaseFieldBack() {
        run("8:12+3");
        openPanel();
        auto* base = fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"));
        base->setFocus();
        base->selectAll();
        QTest::keyClick(base, Qt::Key_1);
        QCOMPARE(base->text(), QStringLiteral("1"));
        QAction* asNumber1 = nullptr;
        for (QAction* action : list()->actions()) {
            if (action->text().startsWith(QStringLiteral("Als Zahl 1"))) {
                asNumber1 = action;
            }
        }
        QVERIFY(asNumber1 != nullptr);
        asNumber1->trigger();
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("15"));
        QCOMPARE(base->text(), QStringLiteral("8"));
    }

    void copyDeleteAndClear() {
        run("10:100/7");
        run("10:1+1");
        run("10:2+2");
        openPanel();
        QTest::keyClick(list(), Qt::Key_Down);
        QTest::keyClick(list(), Qt::Key_Down);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("14  Rest 2"));

        QTest::keyClick(list(), Qt::Key_Up);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(shownEntries(),
                 (QStringList{"2 + 2 = 4 (Basis 10)", "100 : 7 = 14  Rest 2 (Basis 10)"}));
        QCOMPARE(list()->currentRow(), 1); // the one below moved up
        QVERIFY(memoText().endsWith(QStringLiteral("14  Rest 2")));

        // It asks first; "Abbrechen" keeps everything.
        QAction* clear = clearAction();
        QString question;
        answerNextQuestion(QStringLiteral("Abbrechen"), &question);
        clear->trigger();
        QCOMPARE(question, QStringLiteral("Alle 2 Einträge des Verlaufs löschen?"));
        QCOMPARE(list()->count(), 2);
        whenModalOpens([](QWidget* box) {
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Leeren")) {
                    button->click();
                }
            }
        });
        clear->trigger();
        QCOMPARE(list()->count(), 0);
        QVERIFY(panel()->eintraege().empty());
        QCOMPARE(memoText(), QString());
        QCOMPARE(panel()->HinweisLabel->text(), QStringLiteral("Der Verlauf ist leer."));
        QVERIFY(panel()->HinweisLabel->isVisible());
    }

    // Each key of the list changes nothing where the focus is, or only the selected entry, so a
    // screen reader is told once what it did: the value taken, the result copied, the entry
    // deleted and the one now selected, the list emptied.
    void everyKeyIsConfirmed() {
        run("8:12+7");
        run("8:100/7");
        openPanel();
        QSignalSpy announced(fixture.form->findChild<Announcement*>(QStringLiteral("Announcement")),
                             &Announcement::announced);
        auto last = [&announced] {
            return announced.isEmpty() ? QString() : announced.takeLast().at(0).toString();
        };
        QTest::keyClick(list(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(last(), QStringLiteral("Zahl 1, 1 1"));
        QTest::keyClick(list(), Qt::Key_2, Qt::AltModifier);
        QCOMPARE(last(), QStringLiteral("Zahl 2, 1 1"));
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(last(), QStringLiteral("Kopiert, 1 1  Rest 1"));
        QTest::keyClick(list(), Qt::Key_Down);
        QTest::keyClick(list(), Qt::Key_Delete);
        // What was deleted, and then, an utterance of its own after a pause, the entry now
        // selected: the notification's description.
        const auto danach = [this] {
            return QAccessible::queryAccessibleInterface(
                       fixture.form->findChild<QWidget*>(QStringLiteral("Announcement")))
                ->text(QAccessible::Description);
        };
        QCOMPARE(last(), QStringLiteral("Gelöscht, 1 2 plus 7 ist 2 1, Basis 8"));
        QCOMPARE(danach(), QStringLiteral("1 0 0 geteilt durch 7 ist 1 1  Rest 1, Basis 8"));
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(last(),
                 QStringLiteral("Gelöscht, 1 0 0 geteilt durch 7 ist 1 1  Rest 1, Basis 8"));
        QCOMPARE(danach(), QStringLiteral("Der Verlauf ist leer."));

        QVERIFY(announced.isEmpty());

        // One entry: the question counts it right, and the emptied list is told.
        run("10:2+2");
        QString question;
        answerNextQuestion(QStringLiteral("Leeren"), &question);
        for (QAction* action : list()->actions()) {
            if (action->text().startsWith(QStringLiteral("Verlauf leeren"))) {
                announced.clear();
                action->trigger();
            }
        }
        QCOMPARE(question, QStringLiteral("Den einen Eintrag des Verlaufs löschen?"));
        QCOMPARE(last(), QStringLiteral("Verlauf geleert"));
    }

    // Commands that come while the question is open, from a screen reader's press of a button,
    // which no dialog holds back, add entries that the question did not name: they stay.
    void clearingDeletesWhatItNamed() {
        run("10:1+1");
        run("10:2+2");
        run("10:3+3");
        openPanel();
        QString question;
        whenModalOpens([this, &question](QWidget* box) {
            question = static_cast<QMessageBox*>(box)->text();
            edit("Zahl1Edit")->setText("4");
            fixture.control<QAbstractButton>("PlusSpeedButton")->click();
            fixture.control<QAbstractButton>("MalSpeedButton")->click();
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Leeren")) {
                    button->click();
                }
            }
        });
        clearAction()->trigger();
        QCOMPARE(question, QStringLiteral("Alle 3 Einträge des Verlaufs löschen?"));
        QCOMPARE(shownEntries(),
                 (QStringList{"4 \u00b7 3 = 12 (Basis 10)", "4 + 3 = 7 (Basis 10)"}));
        QCOMPARE(panel()->eintraege().size(), std::size_t{2});
        QCOMPARE(list()->currentRow(), 0);
        QVERIFY(memoText().endsWith(QStringLiteral("12")));
        QVERIFY(!panel()->HinweisLabel->isVisible());
    }

    // Delete where there is nothing to delete does nothing; deleting the oldest entry selects the
    // one that is oldest now, and the bases show it.
    void deleteAtTheEnds() {
        openPanel();
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(list()->count(), 0);
        QCOMPARE(panel()->HinweisLabel->text(), QStringLiteral("Der Verlauf ist leer."));

        run("10:1+1");
        run("10:2+2");
        run("10:3+3");
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_End);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(shownEntries(), (QStringList{"3 + 3 = 6 (Basis 10)", "2 + 2 = 4 (Basis 10)"}));
        QCOMPARE(list()->currentRow(), 1);
        QVERIFY(list()->currentItem()->isSelected());
        QVERIFY(memoText().endsWith(QStringLiteral("Basis 10 (gerechnet): 4")));
    }

    // With the panel open, the result is on the screen before the panel works out the new
    // entry's lines, as fast as with the panel closed.
    void theResultShowsBeforeTheEntrysLines() {
        run("10:2+3");
        openPanel();
        QStringList order;
        PaintWatch watch(*edit("ErgebnisEdit"), [&] {
            order << QStringLiteral("painted ") + edit("ErgebnisEdit")->text();
        });
        connect(panel()->BasenMemo, &QPlainTextEdit::textChanged, this,
                [&] { order << QStringLiteral("bases"); });
        run("10:12+3");
        const qsizetype painted = order.indexOf(QStringLiteral("painted 15"));
        QVERIFY2(painted >= 0 && painted < order.indexOf(QStringLiteral("bases")),
                 qPrintable(order.join(QStringLiteral(", "))));
        QVERIFY(memoText().endsWith(QStringLiteral("Basis 10 (gerechnet): 15")));
    }

    // A repeat that makes no new entry leaves the bases as they were, the user's selection in
    // them too.
    void anUnchangedRepeatKeepsTheSelectionInTheBases() {
        run("10:12+3");
        openPanel();
        QTextCursor cursor = panel()->BasenMemo->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        panel()->BasenMemo->setTextCursor(cursor);
        QCOMPARE(panel()->BasenMemo->textCursor().selectedText(), QStringLiteral("Basis"));
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(list()->count(), 1);
        QCOMPARE(panel()->BasenMemo->textCursor().selectedText(), QStringLiteral("Basis"));
    }

    // The list's keys are named where a user looks for them: its tooltip and its menu.
    void keysAreNamed() {
        openPanel();
        const QString tip = list()->toolTip();
        for (const QString& key : QStringList{"Strg+C: Ergebnis kopieren", "Alt+1: Als Zahl 1",
                                              "Alt+2: Als Zahl 2", "Entf: Eintrag löschen"}) {
            QVERIFY2(tip.contains(key), qPrintable(tip));
        }
        QStringList menu;
        for (QAction* action : list()->actions()) {
            menu << action->text();
        }
        QVERIFY(menu.contains(QStringLiteral("Als Zahl 1\tAlt+1")));
        QVERIFY(menu.contains(QStringLiteral("Als Zahl 2\tAlt+2")));
    }

    void resultMenuOpensThePanel() {
        Edit* result = edit("ErgebnisEdit");
        QStringList entries;
        whenModalOpens([&entries](QWidget* menu) {
            QAction* verlauf = nullptr;
            for (QAction* action : static_cast<QMenu*>(menu)->actions()) {
                entries << action->text();
                if (action->text().startsWith(QStringLiteral("Verlauf und alle Basen"))) {
                    verlauf = action;
                }
            }
            menu->close();
            if (verlauf != nullptr) {
                verlauf->trigger();
            }
        });
        emit result->customContextMenuRequested(result->rect().center());
        QVERIFY2(entries.contains(QStringLiteral("Verlauf und alle Basen\tStrg+H")),
                 qPrintable(entries.join(u'|')));
        QTRY_VERIFY(panel()->isVisible());
    }

    // Ctrl+H and Escape close the window from wherever its focus is, the texts and the Prüfen
    // fields too, which take other keys for themselves.
    void closedFromEveryPart_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("closeKey");
        for (const char* part : {"VerlaufListBox", "BasenMemo", "UmrechnungswegMemo",
                                 "RechenwegMemo", "PruefenEdit", "UmrechnungPruefenEdit"}) {
            QTest::addRow("Ctrl+H in %s", part)
                << QString::fromLatin1(part) << (Qt::CTRL | Qt::Key_H).toCombined();
            QTest::addRow("Escape in %s", part) << QString::fromLatin1(part) << int(Qt::Key_Escape);
        }
    }

    void closedFromEveryPart() {
        QFETCH(QString, part);
        QFETCH(int, closeKey);
        run("5:1234*43");
        openPanel();
        auto* control = fixture.form->VerlaufFenster->findChild<QWidget*>(part);
        QVERIFY(control != nullptr);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key(closeKey & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(closeKey & Qt::KeyboardModifierMask));
        QVERIFY(!fixture.form->VerlaufFenster->isVisible());
    }

    // A window of its own, owned by the calculator's, which neither grows nor moves for it; it
    // opens with the focus in its list and gives the focus back to the control that had it, as
    // it is closed by Ctrl+H, by Escape or by its close button.
    void aWindowOfItsOwn_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("closeKey"); // 0: the close button
        QTest::newRow("Ctrl+H from Zahl 2") << "Zahl2Edit" << (Qt::CTRL | Qt::Key_H).toCombined();
        QTest::newRow("Escape from the result") << "ErgebnisEdit" << int(Qt::Key_Escape);
        QTest::newRow("close button from the base") << "StellenwertSpinEdit" << 0;
    }

    void aWindowOfItsOwn() {
        QFETCH(QString, from);
        QFETCH(int, closeKey);
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect calculator = form->frameGeometry();
        const QSize smallest = form->minimumSize();
        run("10:12+3");
        fixture.control(from)->setFocus();
        QCOMPARE(QApplication::focusWidget(), fixture.control(from));
        openPanel();
        TVerlaufFenster* window = form->VerlaufFenster;
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), form);
        QVERIFY(window->isAncestorOf(panel()));
        QCOMPARE(panel()->objectName(), QStringLiteral("VerlaufPanel"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Verlauf \u2013 Quadrivelmontaxier"));
        QCOMPARE(window->windowIcon().cacheKey(), form->windowIcon().cacheKey());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(QApplication::focusWidget(), list());
        QCOMPARE(form->frameGeometry(), calculator);
        QCOMPARE(form->minimumSize(), smallest);
        QVERIFY(!window->frameGeometry().intersects(calculator));

        if (closeKey == 0) {
            window->close();
        } else {
            QTest::keyClick(list(), Qt::Key(closeKey & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(closeKey & Qt::KeyboardModifierMask));
        }
        QVERIFY(!window->isVisible());
        QVERIFY(!panel()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), fixture.control(from));
        QCOMPARE(form->frameGeometry(), calculator);
        // The action's check mark follows the window, so that Ctrl+H opens it again.
        openPanel();
        QCOMPARE(QApplication::focusWidget(), list());
    }

    // Keys typed right after Ctrl+H, before the window system has given the Verlauf's window the
    // focus, go where the user sent them: into the Verlauf, not into the field left behind.
    void keysTypedWhileItOpensGoThere() {
        run("10:1+1");
        run("10:2+2");
        run("10:3+3");
        Edit* zahl1 = edit("Zahl1Edit");
        zahl1->setFocus();
        const QString before = zahl1->text();
        QTest::keyClick(zahl1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(QGuiApplication::focusWindow() != fixture.form->VerlaufFenster->windowHandle());
        QTest::keyClick(zahl1, Qt::Key_Down);
        QTest::keyClick(zahl1, Qt::Key_Down);
        QCOMPARE(zahl1->text(), before);
        QCOMPARE(list()->currentRow(), 2);
        QTRY_COMPARE(QGuiApplication::focusWindow(), fixture.form->VerlaufFenster->windowHandle());
        // Once it has the focus, the calculator's fields are the user's again.
        QTest::keyClick(zahl1, Qt::Key_5);
        QCOMPARE(zahl1->text(), before + QStringLiteral("5"));
    }

    // The list is as high as its entries: one row for one, up to six; from the seventh it
    // scrolls, and the texts below get the rest.
    void theListIsAsHighAsItsEntries() {
        run("10:1+1");
        openPanel();
        const int row = list()->sizeHintForRow(0);
        QTRY_VERIFY(list()->viewport()->height() >= row);
        QVERIFY2(list()->viewport()->height() < 2 * row,
                 qPrintable(QStringLiteral("%1 px for one entry of %2")
                                .arg(list()->viewport()->height())
                                .arg(row)));
        for (int n = 2; n <= 9; ++n) {
            run(QStringLiteral("10:%1+1").arg(n));
        }
        QTRY_VERIFY(list()->viewport()->height() >= 6 * row);
        QVERIFY(list()->viewport()->height() < 7 * row);
        QTRY_VERIFY(list()->verticalScrollBar()->maximum() > 0);
    }

    // The divisions the user drags stay as they are when another entry is selected.
    void draggedDivisionsStay() {
        run("10:12*34");
        run("10:100/7");
        openPanel();
        QSplitter* texts = panel()->Aufteilung->Texte;
        QSplitterHandle* handle = texts->handle(2);
        const QList<int> before = texts->sizes();
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 2));
        QTest::mouseMove(handle, QPoint(5, 42));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(5, 42));
        const QList<int> dragged = texts->sizes();
        QVERIFY2(dragged != before, "the drag moved nothing");
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(panel()->gewaehlt()->zahl1, std::string("12"));
        QCOMPARE(texts->sizes(), dragged);
        run("10:5+6");
        QCOMPARE(texts->sizes(), dragged);
    }

    // A widget put below the working, or the way, stands below it and gets the height it asks.
    void aWidgetBelowAText_data() {
        QTest::addColumn<bool>("working");
        QTest::newRow("below the working") << true;
        QTest::newRow("below the way") << false;
    }

    void aWidgetBelowAText() {
        QFETCH(bool, working);
        run("10:12*34");
        openPanel();
        ZeilenMemo* text = working ? static_cast<ZeilenMemo*>(panel()->RechenwegMemo)
                                   : static_cast<ZeilenMemo*>(panel()->UmrechnungswegMemo);
        auto* below = new QLabel(QStringLiteral("Prüfen"));
        panel()->Aufteilung->unterText(text, below);
        QTRY_VERIFY(below->isVisible());
        const QRect textPlace(text->mapTo(panel(), QPoint(0, 0)), text->size());
        const QRect belowPlace(below->mapTo(panel(), QPoint(0, 0)), below->size());
        QVERIFY(belowPlace.top() > textPlace.bottom());
        QCOMPARE_GE(below->height(), below->sizeHint().height());
        QCOMPARE(belowPlace.left(), textPlace.left());
        QVERIFY(panel()->rect().contains(belowPlace));
        // The text itself keeps its name and place in the Tab key's order.
        QCOMPARE(text->objectName(),
                 working ? QStringLiteral("RechenwegMemo") : QStringLiteral("UmrechnungswegMemo"));
    }

    // Ctrl+Plus, Ctrl+Minus and Ctrl+0, and Ctrl with the wheel, make the Verlauf's texts larger,
    // smaller and back, and the layout follows: the list's entries as high as the larger font's
    // lines. The calculator's window keeps its font, and its keys their commands.
    void largerTextsForTheClass() {
        run("10:12*34");
        run("10:100/7");
        openPanel();
        const QString result = edit("ErgebnisEdit")->text();
        const qreal calculator = edit("Zahl1Edit")->font().pointSizeF();
        const qreal working = panel()->RechenwegMemo->font().pointSizeF();
        const QString fixedFamily = panel()->RechenwegMemo->font().family();
        const auto entriesWhole = [this] {
            const int line = list()->fontMetrics().height();
            for (int row = 0; row < list()->count(); ++row) {
                if (list()->visualItemRect(list()->item(row)).height() < line) {
                    return false;
                }
            }
            return true;
        };
        QTest::keyClick(list(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(panel()->BasenMemo, Qt::Key_Equal, Qt::ControlModifier);
        const qreal larger = panel()->RechenwegMemo->font().pointSizeF();
        QVERIFY(larger > working * 1.3);
        QCOMPARE(panel()->BasenMemo->font().pointSizeF(), list()->font().pointSizeF());
        QCOMPARE(panel()->RechenwegMemo->font().family(), fixedFamily);
        QTRY_VERIFY(entriesWhole());
        QTRY_COMPARE(panel()->RechenwegMemo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(edit("ErgebnisEdit")->text(), result);
        QCOMPARE(edit("Zahl1Edit")->font().pointSizeF(), calculator);

        QTest::keyClick(list(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(panel()->RechenwegMemo->font().pointSizeF() < larger);
        QTest::keyClick(list(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(panel()->RechenwegMemo->font().pointSizeF(), working);
        QTRY_VERIFY(entriesWhole());

        QWidget* view = panel()->RechenwegMemo->viewport();
        QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(panel()->RechenwegMemo->font().pointSizeF() > working);
        QCOMPARE(edit("ErgebnisEdit")->text(), result);
        // In the calculator's window Ctrl+Plus is the sum still.
        fixture.form->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), fixture.form->windowHandle());
        QTest::keyClick(edit("Zahl1Edit"), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(edit("ErgebnisEdit")->text(), QStringLiteral("107"));
    }

    // Opened again in the same run, the window comes back where and as large as the user left it.
    void backWhereTheUserLeftIt() {
        run("10:12+3");
        openPanel();
        TVerlaufFenster* window = fixture.form->VerlaufFenster;
        const QRect chosen(window->pos() + QPoint(-30, 20), window->size() + QSize(50, -40));
        window->move(chosen.topLeft());
        window->resize(chosen.size());
        QTest::keyClick(list(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        openPanel();
        QCOMPARE(window->pos(), chosen.topLeft());
        QCOMPARE(window->size(), chosen.size());
    }

    // Beside the calculator where the area has room, on its right, else its left, else below
    // it, else over it; always wholly inside the area.
    void placeOnTheScreen_data() {
        QTest::addColumn<QRect>("calculator");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1366, 768);
        // clang-format off
        QTest::newRow("right")            << QRect(189, 114, 227, 276) << QSize(700, 500) << screen << QPoint(416, 114);
        QTest::newRow("right, moved up")  << QRect(189, 400, 227, 276) << QSize(700, 500) << screen << QPoint(416, 268);
        QTest::newRow("right, exactly")   << QRect(189, 114, 227, 276) << QSize(950, 500) << screen << QPoint(416, 114);
        QTest::newRow("left")             << QRect(900, 114, 227, 276) << QSize(800, 500) << screen << QPoint(100, 114);
        QTest::newRow("below")            << QRect(500, 0, 400, 300) << QSize(1000, 400) << screen << QPoint(366, 300);
        QTest::newRow("over")             << QRect(500, 200, 400, 300) << QSize(1000, 700) << screen << QPoint(366, 68);
        QTest::newRow("left, below a panel")<< QRect(1000, 100, 227, 276) << QSize(900, 500) << QRect(50, 32, 1316, 736) << QPoint(100, 100);
        QTest::newRow("portrait, below")  << QRect(173, 114, 227, 276) << QSize(400, 400) << QRect(0, 0, 400, 800) << QPoint(0, 390);
        // clang-format on
    }

    void placeOnTheScreen() {
        QFETCH(QRect, calculator);
        QFETCH(QSize, window);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(verlaufOrt(calculator, window, area), place);
        QVERIFY(area.contains(QRect(place, window)));
    }

    // Where the platform places windows itself and tells the whole screen as available, the
    // window keeps a margin for the compositor's panel; elsewhere it may take the area.
    void roomOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("placesItself");
        QTest::addColumn<QRect>("area");
        const QRect screen(0, 0, 1366, 768);
        // clang-format off
        QTest::newRow("X11")                  << QRect(0, 0, 1366, 768) << true << screen;
        QTest::newRow("Wayland, whole screen") << QRect(0, 0, 1366, 768) << false << QRect(0, 48, 1366, 672);
        QTest::newRow("Wayland, panel told")  << QRect(0, 32, 1366, 736) << false << QRect(0, 32, 1366, 736);
        // clang-format on
    }

    void roomOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(bool, placesItself);
        QFETCH(QRect, area);
        QCOMPARE(verlaufBereich(available, QRect(0, 0, 1366, 768), placesItself), area);
        QCOMPARE(verlaufAussen(QSize(2000, 900), QMargins(1, 30, 1, 1), area), area.size());
        QCOMPARE(verlaufAussen(QSize(500, 300), QMargins(1, 30, 1, 1), area), QSize(502, 331));
    }

    // The way goes into the base of the line of the bases that holds the caret: at first base 10,
    // or 2 for an entry of base 10; then the one chosen last, by keys or by a click, for the
    // following entries too, unless it is an entry's own base.
    void theCaretsLineChoosesTheWaysBase() {
        const auto way = [this] {
            return panel()->UmrechnungswegMemo->document()->lastBlock().text().simplified();
        };
        const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(panel()->BasenMemo, k, modifiers);
        };
        run("8:12+3");
        openPanel();
        QCOMPARE(way(), QStringLiteral("Basis 10: 13"));
        QCOMPARE(panel()->BasenMemo->textCursor().block().text(), QStringLiteral("Basis 10: 13"));
        panel()->BasenMemo->setFocus();
        key(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(way(), QStringLiteral("Basis 2: 1101"));
        key(Qt::Key_Down);
        QCOMPARE(way(), QStringLiteral("Basis 3: 111"));
        // Selecting to copy chooses nothing, though the caret ends on another line.
        key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(panel()->BasenMemo->textCursor().block().text(), QStringLiteral("Basis 4: 31"));
        QCOMPARE(way(), QStringLiteral("Basis 3: 111"));
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(way(), QStringLiteral("Basis 3: 111"));
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Down);
        for (int i = 0; i < 5; ++i) {
            key(Qt::Key_Down);
        }
        QCOMPARE(way(), QStringLiteral("In Basis 8 gerechnet, nichts umzurechnen"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(way(), QStringLiteral("Basis 6: 21"));
        // Kept for the next entry, whose bases' caret goes to that line.
        run("10:5+6");
        QCOMPARE(way(), QStringLiteral("Basis 6: 15"));
        QCOMPARE(panel()->BasenMemo->textCursor().block().text(), QStringLiteral("Basis 6: 15"));
        // A click on a line chooses it too.
        const QTextBlock line = panel()->BasenMemo->document()->findBlockByNumber(2);
        QTextCursor there(line);
        const QRect place = panel()->BasenMemo->cursorRect(there);
        QTest::mouseClick(panel()->BasenMemo->viewport(), Qt::LeftButton, {},
                          place.center() + QPoint(2, 0));
        QCOMPARE(way(), QStringLiteral("Basis 4: 23"));
        // The entry's own base chosen: the next entry of another base goes there.
        key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(way(), QStringLiteral("In Basis 10 gerechnet, nichts umzurechnen"));
        run("8:1+1");
        QCOMPARE(way(), QStringLiteral("Basis 10: 2"));
        // ... and one of base 10 itself into base 2.
        run("10:1+1");
        QCOMPARE(way(), QStringLiteral("Basis 2: 10"));
        // A message makes no entry and leaves the way; no entry, no way.
        run("10:1/0");
        QCOMPARE(way(), QStringLiteral("Basis 2: 10"));
        panel()->alleEntfernen();
        QCOMPARE(panel()->UmrechnungswegMemo->toPlainText(), QString());
    }

    // The lines a memo shows, and says, for lines worked out afresh; where they differ from what
    // it showed before, from their start, as a text shown anew: the caret and the view.
    static void expectShows(const ZeilenMemo& memo, const QList<MemoZeile>& zeilen,
                            const QString& vorher) {
        QStringList texte;
        QStringList gesprochen;
        for (const MemoZeile& zeile : zeilen) {
            texte << zeile.text;
            gesprochen << zeile.gesprochen;
        }
        QCOMPARE(memo.toPlainText(), texte.join(u'\n'));
        QCOMPARE(memo.gesprochenerText(), gesprochen.join(u'\n'));
        if (memo.toPlainText() != vorher) {
            QCOMPARE(memo.textCursor().position(), 0);
            QCOMPARE(memo.verticalScrollBar()->value(), 0);
            QCOMPARE(memo.horizontalScrollBar()->value(), 0);
        }
    }

    // Texts shown before come back as they were laid out: whatever changed in the list since,
    // each of the three shows the selected entry as its lines worked out afresh do.
    void keptTextsShowTheSelectedEntry_data() {
        QTest::addColumn<QStringList>("steps");
        const QString a = QStringLiteral("10:99999999999999999999*99999999999999999999");
        const QString b = QStringLiteral("10:99999999999999999999*99999999999999999998");
        const QString c = QStringLiteral("10:98765432109876543210*12345678901234567890");
        // clang-format off
        QTest::newRow("back and forth")      << QStringList{a, b, "select 1", "select 0", "select 1"};
        QTest::newRow("a new entry between") << QStringList{a, b, "select 1", "10:12*3", "select 1", "select 2", "select 0"};
        QTest::newRow("after Delete")        << QStringList{a, b, "8:7+1", "select 1", "select 2", "select 0", "delete", "select 1", "select 0"};
        QTest::newRow("after emptying")      << QStringList{a, b, "select 1", "clear", b, a, "select 1", "select 0"};
        QTest::newRow("the way's base")      << QStringList{a, b, "base 8", "select 1", "base 3", "select 0", "select 1"};
        QTest::newRow("the same value")      << QStringList{"10:2+2", "10:3+1", "select 1", "select 0", "8:4+0", "select 1"};
        // Prepared while the window was idle, never shown before.
        QTest::newRow("prepared below")      << QStringList{a, b, c, "idle", "select 1", "idle", "select 2", "idle", "select 1"};
        QTest::newRow("prepared above")      << QStringList{a, b, c, "select 2", "idle", "select 1", "idle", "select 0"};
        QTest::newRow("prepared, way chosen") << QStringList{a, b, c, "base 8", "idle", "select 1", "idle", "select 2"};
        QTest::newRow("chosen after preparing") << QStringList{a, b, c, "idle", "base 3", "select 1"};
        QTest::newRow("new entry after preparing") << QStringList{a, b, "idle", c, "idle", "select 1", "select 2"};
        QTest::newRow("prepared, then deleted") << QStringList{a, b, c, "idle", "delete", "idle", "select 1"};
        QTest::newRow("prepared, other bases") << QStringList{"2:101*11", "8:777*7", "10:12*3", "idle", "select 1", "idle", "select 2"};
        // clang-format on
    }

    void keptTextsShowTheSelectedEntry() {
        QFETCH(QStringList, steps);
        openPanel();
        // A screen reader's view of the texts, as the events tell it.
        QAccessible::setActive(true);
        heardTexts().clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(hearText);
        const auto restore = qScopeGuard([before] {
            QAccessible::installUpdateHandler(before);
            QAccessible::setActive(false);
        });
        // The same lines shown afresh, in a text of the same kind and font, take the same room.
        ZeilenMemo freshBases;
        TRechenwegMemo freshWorking;
        TUmrechnungswegMemo freshWay;
        const auto sameRoom = [](const ZeilenMemo& memo, ZeilenMemo& fresh,
                                 const QList<MemoZeile>& zeilen) {
            fresh.setFont(memo.font());
            fresh.zeigen(zeilen);
            QCOMPARE(memo.ganzSichtbar(memo.width()), fresh.ganzSichtbar(memo.width()));
            QCOMPARE(memo.textBreite(), fresh.textBreite());
            QCOMPARE(memo.randBreite(), fresh.randBreite());
        };
        // Every memo written from its start, whatever the user left of its caret and view.
        const auto moved = [this] {
            for (ZeilenMemo* memo : std::initializer_list<ZeilenMemo*>{
                     panel()->RechenwegMemo, panel()->UmrechnungswegMemo}) {
                QTextCursor cursor = memo->textCursor();
                cursor.movePosition(QTextCursor::End);
                memo->setTextCursor(cursor);
                memo->horizontalScrollBar()->setValue(memo->horizontalScrollBar()->maximum());
            }
        };
        for (const QString& step : steps) {
            const QString arbeitVorher = panel()->RechenwegMemo->toPlainText();
            const QString wegVorher = panel()->UmrechnungswegMemo->toPlainText();
            if (step.startsWith(QStringLiteral("select "))) {
                moved();
                list()->setCurrentRow(step.mid(7).toInt());
            } else if (step == QStringLiteral("delete")) {
                moved();
                list()->setFocus();
                QTest::keyClick(list(), Qt::Key_Delete);
            } else if (step == QStringLiteral("clear")) {
                QString question;
                answerNextQuestion(QStringLiteral("Leeren"), &question);
                clearAction()->trigger();
                QCOMPARE(list()->count(), 0);
                continue;
            } else if (step == QStringLiteral("idle")) {
                QVERIFY(idle() > 0);
                continue;
            } else if (step.startsWith(QStringLiteral("base "))) {
                // The caret put on that base's line, as a click there does.
                const int basis = step.mid(5).toInt();
                panel()->BasenMemo->setTextCursor(QTextCursor(
                    panel()->BasenMemo->document()->findBlockByNumber(basis - kleinsteBasis)));
                continue;
            } else {
                moved();
                run(step);
            }
            const std::optional<Eintrag> eintrag = panel()->gewaehlt();
            QVERIFY(eintrag.has_value());
            QCOMPARE(panel()->BasenMemo->toPlainText(), [&] {
                QStringList texte;
                for (const MemoZeile& zeile : basenZeilen(*eintrag)) {
                    texte << zeile.text;
                }
                return texte.join(u'\n');
            }());
            expectShows(*panel()->RechenwegMemo,
                        TRechenwegMemo::arbeit(eintrag->zahl1, eintrag->zahl2, eintrag->rechenart,
                                               eintrag->basis, eintrag->ergebnis)
                            .zeilen,
                        arbeitVorher);
            const int ziel = kleinsteBasis + panel()->BasenMemo->textCursor().blockNumber();
            const QList<MemoZeile> weg =
                TUmrechnungswegMemo::weg(eintrag->ergebnis, eintrag->basis, ziel);
            expectShows(*panel()->UmrechnungswegMemo, weg, wegVorher);
            const TRechenwegMemo::Arbeit arbeit =
                TRechenwegMemo::arbeit(eintrag->zahl1, eintrag->zahl2, eintrag->rechenart,
                                       eintrag->basis, eintrag->ergebnis);
            sameRoom(*panel()->BasenMemo, freshBases, basenZeilen(*eintrag));
            sameRoom(*panel()->RechenwegMemo, freshWorking, arbeit.zeilen);
            sameRoom(*panel()->UmrechnungswegMemo, freshWay, weg);
            for (ZeilenMemo* memo : std::initializer_list<ZeilenMemo*>{
                     panel()->BasenMemo, panel()->RechenwegMemo, panel()->UmrechnungswegMemo}) {
                if (heardTexts().contains(memo)) {
                    QCOMPARE(heardTexts().value(memo), memo->gesprochenerText());
                }
            }
        }
    }

    // A key that comes while the entries beside the selection are being prepared is handled
    // next, before the rest of the preparation, in the order typed.
    void keyWhilePreparing() {
        for (const QString& zahl2 :
             {QStringLiteral("99999999999999999998"), QStringLiteral("12345678901234567890"),
              QStringLiteral("99999999999999999999"), QStringLiteral("10000000000000000001")}) {
            run(QStringLiteral("10:98765432109876543210*") + zahl2);
        }
        openPanel();
        list()->setFocus();
        idle();
        QTest::keyClick(list(), Qt::Key_Down);
        paintNow();
        QStringList happened;
        connect(panel(), &TVerlaufPanel::vorbereitet, this, [this, &happened] {
            happened << QStringLiteral("piece");
            if (happened.size() == 1) {
                // Typed fast while the first piece is prepared: both keys are there at once.
                for (int press = 0; press < 2; ++press) {
                    QCoreApplication::postEvent(
                        list(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
                }
            }
        });
        connect(list(), &QListWidget::currentRowChanged, this,
                [&happened] { happened << QStringLiteral("key"); });
        for (int pass = 0; pass < 100 && happened.count(QStringLiteral("key")) < 2; ++pass) {
            QApplication::processEvents();
        }
        disconnect(panel(), &TVerlaufPanel::vorbereitet, this, nullptr);
        disconnect(list(), &QListWidget::currentRowChanged, this, nullptr);
        // The piece that was prepared when the keys came, and at most one that was due with them.
        QVERIFY2(happened.indexOf(QStringLiteral("key")) <= 2, qPrintable(happened.join(u' ')));
        QCOMPARE(happened.count(QStringLiteral("key")), 2);
        QCOMPARE(list()->currentRow(), 3);
        const std::optional<Eintrag> eintrag = panel()->gewaehlt();
        QVERIFY(eintrag.has_value());
        QStringList texte;
        for (const MemoZeile& zeile : basenZeilen(*eintrag)) {
            texte << zeile.text;
        }
        QCOMPARE(memoText(), texte.join(u'\n'));
        QVERIFY(idle() > 0);
    }

    // Tab goes round the Verlauf's window: the list, the bases, the way and the working; the
    // calculator's controls are another window's.
    void tabGoesRoundTheWindow_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("tab") << false << QStringList{"BasenMemo",
                                                     "UmrechnungswegMemo",
                                                     "UmrechnungPruefenEdit",
                                                     "UmrechnungPruefenAntwort",
                                                     "RechenwegMemo",
                                                     "PruefenEdit",
                                                     "PruefenAntwort",
                                                     "VerlaufListBox"};
        QTest::newRow("backtab") << true << QStringList{"PruefenAntwort",
                                                        "PruefenEdit",
                                                        "RechenwegMemo",
                                                        "UmrechnungPruefenAntwort",
                                                        "UmrechnungPruefenEdit",
                                                        "UmrechnungswegMemo",
                                                        "BasenMemo",
                                                        "VerlaufListBox"};
    }

    void tabGoesRoundTheWindow() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);
        run("8:1+1");
        openPanel();
        for (const QString& name : visited) {
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void screenReaderNames() {
        run("2:101+1");
        run("10:12+3");
        openPanel();
        QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list());
        QCOMPARE(listInterface->text(QAccessible::Name), QStringLiteral("Verlauf"));
        QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(panel()->BasenMemo);
        QCOMPARE(memo->text(QAccessible::Name), QStringLiteral("Alle Basen"));
        QVERIFY(memo->state().readOnly);

        QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("12 plus 3 ist 15, Basis 10"));
        QCOMPARE(list()->item(1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1 0 1 plus 1 ist 1 1 0, Basis 2"));
        // The signs a screen reader says badly, reads out or says not at all, as words, and
        // the base after a pause.
        run("10:7-2");
        run("8:12*3");
        run("10:100/7");
        QCOMPARE(list()->item(2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 minus 2 ist 5, Basis 10"));
        QCOMPARE(list()->item(1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("1 2 mal 3 ist 3 6, Basis 8"));
        QCOMPARE(list()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("100 geteilt durch 7 ist 14  Rest 2, Basis 10"));
    }

    // Shown as it is, read in words: a screen reader gets the spoken lines as the text, every
    // boundary answered from it, the caret and selection carried between the two.
    void basesTextInterface() {
        run("2:101+1");
        openPanel();
        ZeilenMemo* memo = panel()->BasenMemo;
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(memo)->textInterface();
        QVERIFY(text != nullptr);
        const QString spoken = QStringLiteral(
            "Basis 2, gerechnet, 1 1 0\nBasis 3, 2 0\nBasis 4, 1 2\nBasis 5, 1 1\nBasis 6, 1 "
            "0\nBasis 7, 6\nBasis 8, 6\nBasis 9, 6\nBasis 10, 6");
        QCOMPARE(memo->toPlainText(), memoText());
        QCOMPARE(text->text(0, text->characterCount()), spoken);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Basis 2, gerechnet, 1 1 0\n"));
        QCOMPARE(std::pair(start, end), std::pair(0, 26));
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Basis 3, 2 0\n"));
        QCOMPARE(
            text->textAtOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end),
            QStringLiteral("Basis 10, 6"));
        QCOMPARE(end, text->characterCount());
        QCOMPARE(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("Basis "));
        // By character a word of the spoken text is what one shown character is said as: the
        // head's, whose characters all stand at its start, as a word.
        QCOMPARE(text->textAtOffset(3, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("Basis"));
        for (const int outside : {-3, text->characterCount() + 1}) {
            for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                QCOMPARE(text->textAtOffset(outside, type, &start, &end), QString());
                QCOMPARE(std::pair(start, end), std::pair(-1, -1));
            }
        }
        // The spoken "1 1 0" is the shown "110", and back.
        text->setSelection(0, 20, 25);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("110"));
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(20, 25));
        // Down to the next line: the caret at the start of its words.
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), 26);
        QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Basis 3, 2 0\n"));
        // The last digit of the last line.
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), text->characterCount());
    }
};

QTEST_MAIN(VerlaufTest)
#include "verlauf_test.moc"
