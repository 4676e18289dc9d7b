// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of 1366 x 768 (Qt's offscreen platform, configured by the test's
// CMakeLists.txt) at desktop fonts too large for it: fitted into the screen's room, its font made
// smaller with the factor, and back at the font's own size once the desktop's font allows it.
#include "Edit.h"
#include "Layout.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "ScreenFit.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "ZeilenMemo.h"
#include "form_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

const QRect screenArea(0, 0, 1366, 768);

QFont dejaVu(int points) {
    return QFont(QStringLiteral("DejaVu Sans"), points);
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    // Frame included within the screen, as small as allowed, and twenty of the window's own
    // widest digits in view in an operand field.
    void verifyFitted() {
        TQuadrivelmontaxierForm* form = fixture.form.get();
        QVERIFY2(screenArea.contains(form->frameGeometry()),
                 qPrintable(QStringLiteral("%1, %2 %3 x %4")
                                .arg(form->frameGeometry().x())
                                .arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height())));
        QCOMPARE(form->minimumSize(), form->size());
        const QFontMetricsF metrics(form->font());
        qreal widest = 0;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
        }
        Edit* field = fixture.control<Edit>(QStringLiteral("Zahl1Edit"));
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        QVERIFY2(field->width() - 2 * frame - 4 >= 19 * widest,
                 qPrintable(QStringLiteral("%1 px for digits %2 px wide")
                                .arg(field->width() - 2 * frame - 4)
                                .arg(widest)));
    }

    // A screen reader reads the panel's parts in their accessible order, which should be that of
    // the Tab key wherever each stands: the list, the bases, the way and the working.
    static bool readInTabOrder(TVerlaufPanel* panel) {
        const auto index = [](QWidget* part) {
            QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(part->parent());
            return parent->indexOfChild(QAccessible::queryAccessibleInterface(part));
        };
        const int list = index(panel->VerlaufListBox);
        return list >= 0 && list < index(panel->BasenMemo) &&
               index(panel->BasenMemo) < index(panel->UmrechnungswegMemo) &&
               index(panel->Aufteilung->Texte) < index(panel->RechenwegMemo);
    }

    // The list shows each of its entries whole, all their lines, up to six; more scroll.
    static bool entriesShow(QListWidget* list) {
        for (int row = 0; row < std::min(list->count(), VerlaufAufteilung::sichtbareEintraege);
             ++row) {
            const QRect entry = list->visualItemRect(list->item(row));
            if (entry.top() < 0 || entry.bottom() >= list->viewport()->height()) {
                return false;
            }
        }
        return true;
    }

    void multiply(int base, const QString& zahl1, const QString& zahl2) {
        TQuadrivelmontaxierForm* form = fixture.form.get();
        form->StellenwertSpinEdit->setValue(base);
        form->Zahl1Edit->setText(zahl1);
        form->Zahl2Edit->setText(zahl2);
        QTest::mouseClick(form->MalSpeedButton, Qt::LeftButton);
    }

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screenArea); }

    void cleanup() { fixture.stop(); }

    void fittingFactor_data() {
        QTest::addColumn<qreal>("wanted");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("fits") << 1.5 << QSize(1366, 768) << 1.5;
        QTest::newRow("too high") << 3.4 << QSize(1366, 768) << 768 / 276.0;
        QTest::newRow("too wide") << 3.0 << QSize(600, 2000) << 600 / 227.0;
        QTest::newRow("exactly") << 2.0 << QSize(454, 552) << 2.0;
        QTest::newRow("tiny screen") << 1.0 << QSize(50, 50) << smallestFactor;
    }

    void fittingFactor() {
        QFETCH(qreal, wanted);
        QFETCH(QSize, room);
        QFETCH(qreal, expected);
        const qreal factor = ::fittingFactor(wanted, room);
        QCOMPARE(factor, expected);
        if (factor > smallestFactor) {
            const QSize outer = scaled(designOuterSize, factor);
            QVERIFY(outer.width() <= room.width() && outer.height() <= room.height());
        }
    }

    void fittingPosition_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits where placed") << QSize(303, 368) << screenArea << QPoint(189, 114);
        QTest::newRow("too low") << QSize(632, 768) << screenArea << QPoint(189, 0);
        QTest::newRow("too far right") << QSize(1300, 300) << screenArea << QPoint(66, 114);
        QTest::newRow("panel at the top")
            << QSize(300, 700) << QRect(0, 40, 1366, 728) << QPoint(189, 68);
        QTest::newRow("larger than the room")
            << QSize(1400, 800) << QRect(0, 40, 1366, 728) << QPoint(0, 40);
        QTest::newRow("screen to the right")
            << QSize(303, 368) << QRect(1366, 0, 800, 600) << QPoint(1366, 114);
    }

    void fittingPosition() {
        QFETCH(QSize, outer);
        QFETCH(QRect, room);
        QFETCH(QPoint, expected);
        QCOMPARE(::fittingPosition(QPoint(189, 114), outer, room), expected);
    }

    void fittingFont_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<qreal>("factor");
        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(40);
        QTest::newRow("24 pt to 2.5") << dejaVu(24) << 2.5;
        QTest::newRow("24 pt to 1") << dejaVu(24) << 1.0;
        QTest::newRow("40 px to 2") << pixels << 2.0;
    }

    void fittingFont() {
        QFETCH(QFont, font);
        QFETCH(qreal, factor);
        QVERIFY(layoutFactor(font) > factor);
        const QFont smaller = ::fittingFont(font, factor);
        QVERIFY(layoutFactor(smaller) <= factor);
        // No smaller than it has to be: a step larger would not fit.
        QFont larger = smaller;
        if (smaller.pointSizeF() > 0) {
            larger.setPointSizeF(smaller.pointSizeF() + 0.5);
        } else {
            larger.setPixelSize(smaller.pixelSize() + 2);
        }
        QVERIFY(layoutFactor(larger) > factor);
        QCOMPARE(smaller.family(), font.family());
    }

    // At 24 pt the window scaled to the font would be taller than the screen.
    void fitsAtALargeFont_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("24 pt") << 24;
        QTest::newRow("40 pt") << 40;
    }

    void fitsAtALargeFont() {
        QFETCH(int, points);
        QVERIFY(fixture.start(dejaVu(points)));
        QVERIFY(scaled(designOuterSize, layoutFactor(dejaVu(points))).height() > 768);
        verifyFitted();
        // As large as the screen's height allows.
        QCOMPARE(fixture.form->frameGeometry().height(), 768);
    }

    // At a large desktop font too, the Verlauf's window opens wholly on the screen, with room
    // to use, and the calculator's window neither moves nor grows for it.
    void theVerlaufFitsBesideTheFittedWindow_data() { fitsAtALargeFont_data(); }

    void theVerlaufFitsBesideTheFittedWindow() {
        QFETCH(int, points);
        QVERIFY(fixture.start(dejaVu(points)));
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect designed = form->ErgebnisEdit->geometry();
        const QRect calculator = form->frameGeometry();
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        auto* panel = fixture.control(QStringLiteral("VerlaufPanel"));
        QVERIFY(panel->isVisible());
        QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
        QCOMPARE(form->frameGeometry(), calculator);
        // Room enough to use: as wide as the result field, and some of its lines high.
        QVERIFY(panel->width() >= designed.width() && panel->height() >= 4 * designed.height());
        QCOMPARE(form->ErgebnisEdit->geometry(), designed);
    }

    // At the desktop's own font, a 20-digit product's whole working, in base 10 and in base 2,
    // and all nine base lines show without scrolling, the list shows its entries,
    // and the designed controls keep their place and size.
    void theWorkingShowsWhole_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("operand");
        QTest::newRow("twenty nines, base 10") << 10 << QString(20, u'9');
        QTest::newRow("twenty ones, base 2") << 2 << QString(20, u'1');
    }

    void theWorkingShowsWhole() {
        QFETCH(int, base);
        QFETCH(QString, operand);
        QVERIFY(fixture.start());
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect designed = form->ErgebnisEdit->geometry();
        const QRect closed = form->frameGeometry();
        multiply(base, operand, operand);
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        TVerlaufPanel* panel = form->VerlaufPanel;
        QVERIFY(panel->isVisible());

        QVERIFY(screenArea.contains(form->frameGeometry()));
        QTRY_COMPARE(panel->RechenwegMemo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(panel->RechenwegMemo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(panel->RechenwegMemo->document()->blockCount(), base == 10 ? 27 : 29);
        // The words too, beside the digits.
        QCOMPARE(panel->RechenwegMemo->randGezeigt(), panel->RechenwegMemo->randBreite());
        QTRY_COMPARE(panel->BasenMemo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(panel->BasenMemo->document()->blockCount(), 9);
        QListWidget* list = panel->VerlaufListBox;
        QTRY_VERIFY(entriesShow(list));
        QCOMPARE(form->ErgebnisEdit->geometry(), designed);
        QVERIFY(readInTabOrder(panel));
        QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
        // The calculator's window stays where and as it was.
        QCOMPARE(form->frameGeometry(), closed);
        QTest::keyClick(list, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(form->frameGeometry(), closed);
    }

    // Below the bases, the way of a conversion: a short one shows whole, the bases above it as
    // well, and the list shows its entries; the longest, forty digits into base 2, gets
    // what is left and scrolls, and takes nothing from the bases or the list.
    void theWayBelowTheBasesFits_data() {
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<bool>("whole");
        QTest::newRow("123 * 45 into base 2")
            << QStringLiteral("123") << QStringLiteral("45") << true;
        QTest::newRow("twenty nines squared into base 2")
            << QString(20, u'9') << QString(20, u'9') << false;
    }

    void theWayBelowTheBasesFits() {
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(bool, whole);
        QVERIFY(fixture.start());
        TQuadrivelmontaxierForm* form = fixture.form.get();
        TVerlaufPanel* panel = form->VerlaufPanel;
        multiply(10, zahl1, zahl2);
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);

        ZeilenMemo* way = panel->UmrechnungswegMemo;
        QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
        QVERIFY(way->document()->lastBlock().text().startsWith(QStringLiteral("Basis 2: ")));
        if (whole) {
            QTRY_COMPARE_WITH_TIMEOUT(way->verticalScrollBar()->maximum(), 0, 1000);
        } else {
            QTRY_VERIFY(way->verticalScrollBar()->maximum() > 0);
            QVERIFY(way->viewport()->height() > 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(panel->BasenMemo->verticalScrollBar()->maximum(), 0, 1000);
        QVERIFY(way->geometry().top() > panel->BasenMemo->geometry().bottom());
        QListWidget* list = panel->VerlaufListBox;
        QTRY_VERIFY(entriesShow(list));
    }

    // Both 20-digit products in the list, the one of base 10 selected first and then the one of
    // base 2: each time all nine base lines and the whole working show without scrolling, and
    // the way below the bases gets what height the screen has left and scrolls the rest. The
    // Verlauf's window keeps the size it opened with; it opens on the entry whose 133 binary
    // digits need the most room.
    void browsingTheTwoLargestProducts() {
        QVERIFY(fixture.start());
        TQuadrivelmontaxierForm* form = fixture.form.get();
        TVerlaufPanel* panel = form->VerlaufPanel;
        multiply(2, QString(20, u'1'), QString(20, u'1'));
        multiply(10, QString(20, u'9'), QString(20, u'9'));
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        QListWidget* list = panel->VerlaufListBox;
        ZeilenMemo* way = panel->UmrechnungswegMemo;
        for (const int base : {10, 2}) {
            QCOMPARE(panel->gewaehlt()->basis, base);
            QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
            QTRY_COMPARE_WITH_TIMEOUT(panel->BasenMemo->verticalScrollBar()->maximum(), 0, 1000);
            QCOMPARE(panel->BasenMemo->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(panel->BasenMemo->document()->blockCount(), 9);
            QCOMPARE(panel->RechenwegMemo->verticalScrollBar()->maximum(), 0);
            QCOMPARE(panel->RechenwegMemo->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(panel->RechenwegMemo->randGezeigt(), panel->RechenwegMemo->randBreite());
            QTRY_VERIFY(entriesShow(list));
            if (way->verticalScrollBar()->maximum() > 0) {
                // Nothing more to give: the Verlauf's window as high as the screen, the way down
                // to the field that checks a conversion, which stands at the column's foot, and
                // some of its lines in view.
                QCOMPARE(form->VerlaufFenster->frameGeometry().height(), screenArea.height());
                QWidget* pruefen =
                    panel->Aufteilung->Texte->widget(panel->Aufteilung->Texte->count() - 1);
                QCOMPARE(pruefen->objectName(), QStringLiteral("UmrechnungPruefenFeld"));
                QCOMPARE(pruefen->geometry().bottom(), panel->Aufteilung->Texte->height() - 1);
                QCOMPARE(way->geometry().bottom() + panel->Aufteilung->Texte->handleWidth() + 1,
                         pruefen->geometry().top());
                QVERIFY(way->viewport()->height() >= 3 * way->fontMetrics().lineSpacing());
            }
            QTest::keyClick(list, Qt::Key_Down);
        }
    }

    // At a desktop font of 12 pt the working of a 20-digit product shows its whole width, the
    // list shows its entries, and comes first for the Tab key still.
    void theWorkingsWidthShowsAtALargerFont_data() { theWorkingShowsWhole_data(); }

    void theWorkingsWidthShowsAtALargerFont() {
        QFETCH(int, base);
        QFETCH(QString, operand);
        QVERIFY(fixture.start(dejaVu(12)));
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect designed = form->ErgebnisEdit->geometry();
        multiply(10, QStringLiteral("12"), QStringLiteral("3"));
        multiply(10, QStringLiteral("123456789"), QStringLiteral("987654321"));
        multiply(base, operand, operand);
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        TVerlaufPanel* panel = form->VerlaufPanel;
        QVERIFY(panel->isVisible());
        QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
        QCOMPARE(form->ErgebnisEdit->geometry(), designed);
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->VerlaufFenster->windowHandle());

        TRechenwegMemo* working = panel->RechenwegMemo;
        QTRY_COMPARE(working->horizontalScrollBar()->maximum(), 0);
        QListWidget* list = panel->VerlaufListBox;
        // Laid out in batches, once the window is idle.
        QTRY_VERIFY(entriesShow(list));
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel->BasenMemo);
        QVERIFY(readInTabOrder(panel));
    }

    // The room goes to the texts: at the usual desktop fonts neither the way of a conversion nor
    // the working scrolls sideways, and up to 12 pt each shows at least eight of its lines, or
    // all; at 24 pt the text with the focus shows whole as far as the screen allows.
    void theTextsGetTheRoom_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("command");
        for (const int points : {9, 10, 11, 12, 24}) {
            for (const auto& [base, command] :
                 {std::pair{5, QStringLiteral("1234*43")}, std::pair{10, QStringLiteral("100/7")},
                  std::pair{10, QStringLiteral("1000000-1")}}) {
                QTest::addRow("%d pt, %s (base %d)", points, qPrintable(command), base)
                    << points << base << command;
            }
        }
    }

    void theTextsGetTheRoom() {
        QFETCH(int, points);
        QFETCH(int, base);
        QFETCH(QString, command);
        QVERIFY(fixture.start(dejaVu(points)));
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const qsizetype sign = command.indexOf(QRegularExpression(QStringLiteral("[-*/]")));
        form->StellenwertSpinEdit->setValue(base);
        form->Zahl1Edit->setText(command.left(sign));
        form->Zahl2Edit->setText(command.mid(sign + 1));
        QAbstractButton* button = command.at(sign) == u'*'   ? form->MalSpeedButton
                                  : command.at(sign) == u'/' ? form->DurchSpeedButton
                                                             : form->MinusSpeedButton;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        TVerlaufPanel* panel = form->VerlaufPanel;
        QVERIFY(screenArea.contains(form->VerlaufFenster->frameGeometry()));
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->VerlaufFenster->windowHandle());
        for (ZeilenMemo* text :
             std::initializer_list<ZeilenMemo*>{panel->UmrechnungswegMemo, panel->RechenwegMemo}) {
            if (points == 24) {
                // The text with the focus gets the room it needs first.
                text->setFocus();
            }
            // At 24 pt a way's lines may be wider than the screen itself: those that hold an
            // answer are to break between digit groups, which is the texts' matter, not the
            // layout's.
            if (text->ganzSichtbar(0).width() <= screenArea.width()) {
                QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);
            }
            const int lines = text->document()->blockCount();
            const int shown = text->viewport()->height() / text->fontMetrics().lineSpacing();
            if (points <= 12) {
                QVERIFY2(shown >= std::min(8, lines),
                         qPrintable(QStringLiteral("%1: %2 of %3 lines in view")
                                        .arg(text->objectName())
                                        .arg(shown)
                                        .arg(lines)));
            } else {
                // Where it cannot show eight lines, no other text has more room.
                int others = 0;
                for (ZeilenMemo* other : std::initializer_list<ZeilenMemo*>{
                         panel->BasenMemo, panel->UmrechnungswegMemo, panel->RechenwegMemo}) {
                    if (other != text) {
                        others = std::max(others, other->height());
                    }
                }
                QVERIFY2(shown >= std::min(lines, 8) || text->height() > others,
                         qPrintable(QStringLiteral("%1 with the focus: %2 of %3 lines in view")
                                        .arg(text->objectName())
                                        .arg(shown)
                                        .arg(lines)));
            }
        }
    }

    // The desktop's font changing while the program runs: fitted when it grows too large, and
    // back at its own size and inherited again once it is small.
    void followsTheDesktopFont() {
        QVERIFY(fixture.start(dejaVu(9)));
        const QSize small = fixture.form->frameGeometry().size();
        QCOMPARE(small, scaled(designOuterSize, layoutFactor(dejaVu(9))));

        // Qt tells the widgets from the event loop.
        QApplication::setFont(dejaVu(24));
        QTRY_COMPARE(fixture.form->frameGeometry().height(), 768);
        verifyFitted();

        QApplication::setFont(dejaVu(9));
        QTRY_COMPARE(fixture.form->frameGeometry().size(), small);
        QCOMPARE(fixture.form->font(), dejaVu(9));
        QVERIFY(!fixture.form->testAttribute(Qt::WA_SetFont));
        QCOMPARE(fixture.form->frameGeometry().topLeft(), QPoint(189, 0));
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
