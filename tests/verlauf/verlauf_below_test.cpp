// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf on a screen too narrow for it beside the window, a portrait screen of 400 x 800
// (Qt's offscreen platform, configured by the test's CMakeLists.txt): opened, it stands below the
// designed controls, with room to use.
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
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
        const QSize closed = form->size();
        const QRect result = form->ErgebnisEdit->geometry();
        QTest::keyClick(form->Zahl1Edit, Qt::Key_H, Qt::ControlModifier);
        TVerlaufPanel* panel = form->VerlaufPanel;
        QVERIFY(panel->isVisible());
        QVERIFY(screen.contains(form->frameGeometry()));
        // As wide as the entry needs, up to the screen: never narrower than closed.
        QVERIFY(form->width() >= closed.width());
        const QRect placed = panel->geometry();
        QVERIFY(form->rect().contains(placed));
        QVERIFY(placed.top() > result.bottom());
        // Room enough to use: as wide as the result field, and some of its lines high.
        QVERIFY2(placed.width() >= result.width() && placed.height() >= 4 * result.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(placed.width()).arg(placed.height())));
        // The same air on its left, its right and below it.
        const int air = placed.left();
        QVERIFY(air > 0);
        QCOMPARE(form->width() - 1 - placed.right(), air);
        QCOMPARE(form->height() - 1 - placed.bottom(), air);

        QTest::keyClick(panel->VerlaufListBox, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!panel->isVisible());
        QCOMPARE(form->size(), closed);
    }
};

QTEST_MAIN(VerlaufBelowTest)
#include "verlauf_below_test.moc"
