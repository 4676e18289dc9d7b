// SPDX-License-Identifier: GPL-3.0-or-later
// The working's font on a desktop whose fixed font is no fixed-pitch font: qt6ct with no fixed
// font chosen (the test's CMakeLists.txt starts it with an empty configuration) names one that
// the system sets proportionally. The working's columns must still line up.
#include "RechenwegMemo.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

#include <string>

class FixedFontTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The desktop the test is about, or no test at all.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY2(!QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch(),
                 qPrintable(QFontDatabase::systemFont(QFontDatabase::FixedFont).toString()));
    }

    void theWorkingIsSetInAFixedPitchFont() {
        QWidget fenster;
        fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
        auto* memo = new TRechenwegMemo(&fenster);
        memo->zeigen("12345", "111", Rechenart::Produkt, 10);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QVERIFY2(QFontInfo(memo->font()).fixedPitch(), qPrintable(memo->font().toString()));
        QCOMPARE(memo->font().pointSizeF(), 13.0);
        // What reaches the eye: a digit, a blank, a sign and a rule each one column wide.
        const QFontMetrics metrics(memo->font());
        const int column = metrics.horizontalAdvance(u'1');
        for (const QChar c : {u'0', u'9', u' ', u'\u00b7', u'\u2212', u'\u2500'}) {
            QCOMPARE(metrics.horizontalAdvance(c), column);
        }
    }
};

QTEST_MAIN(FixedFontTest)
#include "fixed_font_test.moc"
