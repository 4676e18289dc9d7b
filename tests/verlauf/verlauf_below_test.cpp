// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf on a screen too narrow for its window beside the calculator's, a portrait screen
// of 400 x 800 (Qt's offscreen platform, configured by the test's CMakeLists.txt): opened, its
// window stands below the calculator's, wholly on the screen, with room to use.
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "form_fixture.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>

class VerlaufBelowTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

  private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() { fixture.stop(); }

    void theVerlaufOpensBelow() {
        TQuadrivelmontaxierForm* form = fixture.form.get();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(400, 800));
        const QRect calculator = form->frameGeometry();
        const QRect result = form->ErgebnisEdit->geometry();
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        TVerlaufPanel* panel = form->VerlaufPanel;
        QVERIFY(panel->isVisible());
        const QRect placed = form->VerlaufFenster->frameGeometry();
        QVERIFY(screen.contains(placed));
        // Below, where it fits there, else over the calculator's, never past the screen's edge.
        QVERIFY(placed.top() == calculator.bottom() + 1 ||
                placed.height() > screen.bottom() - calculator.bottom());
        QCOMPARE(form->frameGeometry(), calculator);
        // Room enough to use: as wide as the result field, and some of its lines high.
        QVERIFY2(panel->width() >= result.width() && panel->height() >= 4 * result.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(panel->width()).arg(panel->height())));

        QTest::keyClick(panel->VerlaufListBox, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!panel->isVisible());
        QCOMPARE(form->frameGeometry(), calculator);
    }
};

QTEST_MAIN(VerlaufBelowTest)
#include "verlauf_below_test.moc"
