// SPDX-License-Identifier: GPL-3.0-or-later
// The Prüfen fields in the real Verlauf window (offscreen): disabled with their reason while
// there is nothing to check; Return checks the selected entry and marks the named column in its
// working, with the caret there; selecting another entry empties the field and the marks; the
// conversion's field checks the way shown; a refused answer beeps and is told.
#include "Announcement.h"
#include "Edit.h"
#include "PruefenFeld.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "VerlaufPruefen.h"
#include "beep_counter.h"
#include "form_fixture.h"

#include "pruefen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>

class VerlaufPruefenTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    TVerlaufPanel* panel() const { return fixture.form->VerlaufPanel; }
    TPruefenFeld* feld() const { return panel()->Pruefen->PruefenFeld; }
    TPruefenFeld* umrechnung() const { return panel()->Pruefen->UmrechnungPruefenFeld; }

    void rechnen(int basis, const QString& a, const QString& b, const char* knopf) {
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(basis);
        fixture.control<Edit>(QStringLiteral("Zahl1Edit"))->setText(a);
        fixture.control<Edit>(QStringLiteral("Zahl2Edit"))->setText(b);
        QTest::mouseClick(fixture.control<QAbstractButton>(knopf), Qt::LeftButton);
    }

    void oeffnen() {
        QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(panel()->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), fixture.form->VerlaufFenster->windowHandle());
    }

    void pruefenMit(TPruefenFeld* f, const QString& antwort) {
        f->edit()->setFocus();
        QTest::keyClicks(f->edit(), antwort);
        QTest::keyClick(f->edit(), Qt::Key_Return);
    }

  private slots:
    void init() { QVERIFY(fixture.start()); }
    void cleanup() { fixture.stop(); }

    void nichtsZuPruefen() {
        oeffnen();
        QVERIFY(!feld()->edit()->isEnabled());
        QVERIFY(!umrechnung()->edit()->isEnabled());
        QVERIFY(!feld()->antwort()->toPlainText().isEmpty());
        QCOMPARE(feld()->edit()->accessibleDescription(), feld()->antwort()->toPlainText());
        // Alt+P with nothing to check leaves the focus where it is.
        QWidget* vorher = QApplication::focusWidget();
        QTest::keyClick(vorher, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), vorher);
    }

    void returnMarkiertDieSpalte() {
        rechnen(5, QStringLiteral("432"), QStringLiteral("343"), "PlusSpeedButton");
        rechnen(10, QStringLiteral("52"), QStringLiteral("18"), "MinusSpeedButton");
        oeffnen();
        QVERIFY(feld()->edit()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), feld()->edit());
        QSignalSpy gesagt(panel()->Pruefen, &TVerlaufPruefen::gesagt);
        pruefenMit(feld(), QStringLiteral("36"));
        QVERIFY(feld()->antwort()->toPlainText().startsWith(QStringLiteral("Stelle 1: 2 wird")));
        QCOMPARE(gesagt.count(), 1);
        // The caret before the result's units digit, 4, which is marked among its column's.
        TRechenwegMemo* memo = panel()->RechenwegMemo;
        const QTextCursor caret = memo->textCursor();
        QCOMPARE(caret.block().text().mid(caret.positionInBlock(), 1), QStringLiteral("4"));
        QVERIFY(caret.block().text().trimmed().endsWith(QStringLiteral("3  4")));
        QVERIFY(memo->extraSelections().size() >= 3);
        // The calculator's Return did not run: the list still has two entries.
        QCOMPARE(panel()->VerlaufListBox->count(), 2);

        // Another entry: the field, its verdict and the marks gone.
        panel()->VerlaufListBox->setCurrentRow(1);
        QVERIFY(feld()->edit()->text().isEmpty());
        QVERIFY(feld()->antwort()->toPlainText().isEmpty());
        QVERIFY(memo->extraSelections().isEmpty());
        pruefenMit(feld(), QStringLiteral("1330"));
        QCOMPARE(feld()->antwort()->toPlainText(), QStringLiteral("Richtig."));
        // Typing clears the marks of the last verdict too.
        QTest::keyClick(feld()->edit(), Qt::Key_Backspace);
        QVERIFY(memo->extraSelections().isEmpty());
    }

    void umrechnungGeprueft() {
        rechnen(5, QStringLiteral("432"), QStringLiteral("343"), "PlusSpeedButton");
        oeffnen();
        // The way of 1330 (base 5) into base 10: 215.
        QVERIFY(umrechnung()->edit()->isEnabled());
        pruefenMit(umrechnung(), QStringLiteral("215"));
        QCOMPARE(umrechnung()->antwort()->toPlainText(), QStringLiteral("Richtig."));
        QTest::keyClick(umrechnung()->edit(), Qt::Key_Backspace);
        QTest::keyClicks(umrechnung()->edit(), QStringLiteral("6"));
        QTest::keyClick(umrechnung()->edit(), Qt::Key_Return);
        QCOMPARE(umrechnung()->antwort()->toPlainText(),
                 QStringLiteral("Stelle 1: die Summe der Stellenwerte ist 2 1 5, also 5."));
        // Another entry empties it.
        rechnen(10, QStringLiteral("7"), QStringLiteral("5"), "PlusSpeedButton");
        QTRY_COMPARE(panel()->VerlaufListBox->currentRow(), 0);
        QVERIFY(umrechnung()->edit()->text().isEmpty());
    }

    void zuLangeAntwortPiept() {
        rechnen(5, QStringLiteral("432"), QStringLiteral("343"), "PlusSpeedButton");
        oeffnen();
        const BeepCounter beeps;
        auto* announcement = fixture.form->findChild<Announcement*>();
        QVERIFY(announcement != nullptr);
        QSignalSpy gesagt(announcement, &Announcement::announced);
        feld()->edit()->setFocus();
        QApplication::clipboard()->setText(QString(hoechstensZeichen + 1, u'1'));
        QTest::keyClick(feld()->edit(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(feld()->edit()->text().isEmpty());
        QCOMPARE(BeepCounter::count, 1);
        QTRY_COMPARE(gesagt.count(), 1);
        QCOMPARE(gesagt.at(0).at(0).toString(), QStringLiteral("Höchstens 1680 Zeichen"));
    }
};

QTEST_MAIN(VerlaufPruefenTest)
#include "verlauf_pruefen_test.moc"
