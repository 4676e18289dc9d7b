// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of 1366 x 768 (Qt's offscreen platform, configured by the test's
// CMakeLists.txt) at desktop fonts too large for it: fitted into the screen's room, its font made
// smaller with the factor, and back at the font's own size once the desktop's font allows it.
#include "Edit.h"
#include "Layout.h"
#include "QuadrivelmontaxierUnit.h"
#include "ScreenFit.h"
#include "form_fixture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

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

    // Opened, the Verlauf takes what room the screen has left, beside or below the designed
    // controls and never over them, and the window moves so that all of it stays on the screen.
    void theVerlaufFitsBesideTheFittedWindow_data() { fitsAtALargeFont_data(); }

    void theVerlaufFitsBesideTheFittedWindow() {
        QFETCH(int, points);
        QVERIFY(fixture.start(dejaVu(points)));
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect designed = form->ErgebnisEdit->geometry();
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        auto* panel = fixture.control(QStringLiteral("VerlaufPanel"));
        QVERIFY(panel->isVisible());
        QVERIFY(screenArea.contains(form->frameGeometry()));
        QVERIFY(form->rect().contains(panel->geometry()));
        // Room enough to use: as wide as the result field, and some of its lines high.
        QVERIFY(panel->width() >= designed.width() && panel->height() >= 4 * designed.height());
        QVERIFY(!panel->geometry().intersects(designed));
        QCOMPARE(form->ErgebnisEdit->geometry(), designed);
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
