// SPDX-License-Identifier: GPL-3.0-or-later
// The "Prüfen:" field on its own (offscreen): the verdict's words, shown and spoken, as a table;
// Return checks and stays in the field, typing clears the verdict, a new entry empties the field,
// a field with nothing to check is disabled with its reason, and a text longer than any answer
// is refused whole by every way in. And the column a verdict names, marked in the working.
#include "PruefenFeld.h"
#include "Spaltenmarke.h"

#include "Pruefwort.h"
#include "counting.h"
#include "operation_result.h"
#include "pruefen.h"
#include "rechenweg.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include <string>

// Compares the wording of verdicts with fixed German texts, then drives the entry field and the
// column marking with real key events and a real document. The table rows go from rechnung(),
// which works out the true result, through pruefen() to pruefwort(), with no widget involved. The
// field tests hand the same kind of check to TPruefenFeld as a function and read back its texts
// and signals. The last test feeds a verdict's line and column into spalteMarkieren(). Each test
// builds its own widgets, but stellenwert and the clipboard outlive a single test.
Q_DECLARE_METATYPE(Urteil)
Q_DECLARE_METATYPE(Pruefwort)

namespace {

// Builds a calculation together with its true result. stellenwert is global to this function: it
// is set to the base before ergebnisVon() runs, and set to 8 afterwards whatever it held before,
// so a caller must not count on its own value surviving.
Pruefrechnung rechnung(int basis, const std::string& a, Rechenart art, const std::string& b) {
    stellenwert = basis;
    Pruefrechnung r{a, b, art, basis, ergebnisVon(a, b, art, basis)};
    stellenwert = 8;
    return r;
}

// Counts the keys that reach it: what the calculator's window would take as its own.
class Fenster : public QWidget {
  public:
    int tasten = 0;

  protected:
    // Qt passes a key on to the parent widget when the child with the focus ignores it, so tasten
    // rises only for keys the field let through. Accepting the event ends its way here.
    void keyPressEvent(QKeyEvent* event) override {
        ++tasten;
        event->accept();
    }
};

} // namespace

class PruefenFeldTest : public QObject {
    Q_OBJECT

  private slots:
    // The order of the columns is the order in which every row streams its values. The kind of
    // calculation travels as an int and is cast back in worte(). Places are counted from the
    // right, starting at 1.
    void worte_data() {
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("gesprochen");
        const int summe = static_cast<int>(Rechenart::Summe);
        const int differenz = static_cast<int>(Rechenart::Differenz);
        const int produkt = static_cast<int>(Rechenart::Produkt);
        const int quotient = static_cast<int>(Rechenart::Quotient);
        // In base 5, 2 + 3 = 10, 3 + 4 + 1 = 13 and 4 + 3 + 1 = 13, which gives 1330. The answer
        // has a 0 in front and still counts as right.
        QTest::newRow("right") << 5 << "432" << summe << "343"
                               << "01330"
                               << "Richtig."
                               << "Richtig.";
        // The answer differs from 1330 only at place 3, where 4 + 3 without the carry is 12 in
        // base 5, so a 2 was written.
        QTest::newRow("carry forgotten")
            << 5 << "432" << summe << "343"
            << "1230"
            << "Stelle 3: 4 + 3 + 1 aus dem Übertrag = 1 3, also 3 schreiben, 1 übertragen. "
               "Übertrag vergessen?"
            << "Stelle 3, 4 plus 3 plus 1 aus dem Übertrag ist 1 3, also 3 schreiben, 1 "
               "übertragen. Übertrag vergessen?";
        // Seven plus five is twelve, written 14 in base 8. The answer 12 is that sum in base 10,
        // which earns the extra sentence. The spoken form joins the base 10 number to "12" but
        // keeps the base 8 digits apart.
        QTest::newRow("as in base 10")
            << 8 << "7" << summe << "5"
            << "12"
            << "Stelle 1: 7 + 5 = 1 4, also 4 schreiben, 1 übertragen. In Basis 8 ist 7 + 5 = 1 "
               "4, nicht 1 2 wie in Basis 10."
            << "Stelle 1, 7 plus 5 ist 1 4, also 4 schreiben, 1 übertragen. In Basis 8 ist 7 plus "
               "5 ist 1 4, nicht 12 wie in Basis 10.";
        // The true difference is 34. The 6 in the units is what 8 − 2 gives when the smaller digit
        // is taken from the larger.
        QTest::newRow("unbundling forgotten")
            << 10 << "52" << differenz << "18"
            << "36"
            << "Stelle 1: 2 wird durch Entbündeln 1 2; 1 2 − 8 = 4, also 4 schreiben. Entbündeln "
               "vergessen?"
            << "Stelle 1, 2 wird durch Entbündeln 12; 12 minus 8 ist 4, also 4 schreiben. "
               "Entbündeln vergessen?";
        // The units are right this time. At place 2, 5 − 1 − 1 leaves 3, and the 2 comes from
        // taking one more away.
        QTest::newRow("unbundled twice")
            << 10 << "52" << differenz << "18"
            << "24"
            << "Stelle 2: 5 wird durch Entbündeln 4; 4 − 1 = 3, also 3 schreiben. Beim "
               "Entbündeln einmal zu viel weggenommen?"
            << "Stelle 2, 5 wird durch Entbündeln 4; 4 minus 1 ist 3, also 3 schreiben. Beim "
               "Entbündeln einmal zu viel weggenommen?";
        // An answer to a product may give the partial products before the result, parted by
        // blanks. The result 5535 is right here, yet the verdict names the second partial product,
        // 625 instead of 615.
        QTest::newRow("partial product")
            << 10 << "123" << produkt << "45"
            << "492 625 5535"
            << "Teilprodukt 2, Stelle 2: 1 2 3 · 5 = 6 1 5, dort steht 1."
            << "Teilprodukt 2, Stelle 2, 123 mal 5 ist 615, dort steht 1.";
        // The digits 615 are right, but the 0 behind them moves them one place to the left. A
        // partial product is expected without such a zero.
        QTest::newRow("shifted")
            << 10 << "123" << produkt << "45"
            << "492 6150 5535"
            << "Teilprodukt 2, Stelle 1: 1 2 3 · 5 = 6 1 5, an seiner Stelle ohne Null dahinter, "
               "nicht mit einer Null. Verschoben?"
            << "Teilprodukt 2, Stelle 1, 123 mal 5 ist 615, an seiner Stelle ohne Null dahinter, "
               "nicht mit einer Null. Verschoben?";
        // Only the result is given. 492 + 615 = 1107 adds the partial products without shifting
        // the first, while 4920 + 615 = 5535 is right.
        QTest::newRow("partial product added unshifted")
            << 10 << "123" << produkt << "45"
            << "1107"
            << "Stelle 1: es steht nur 5 da, also 5 schreiben. Teilprodukt 1, 1 2 3 · 4 = 4 9 2, "
               "eine Stelle zu weit rechts addiert?"
            << "Stelle 1, es steht nur 5 da, also 5 schreiben. Teilprodukt 1, 123 mal 4 ist 492, "
               "eine Stelle zu weit rechts addiert?";
        // In base 10 terms this is 326 : 23 = 14 remainder 4, so 24 Rest 4 in base 5. At place 2
        // the digit 3 would need 3 · 23 = 69, more than the 65 that 230 stands for.
        QTest::newRow("quotient digit too large")
            << 5 << "2301" << quotient << "43"
            << "34 Rest 4"
            << "Stelle 2: 2 3 0 : 4 3 = 2 Rest 3 4, also 2. 3 · 4 3 = 2 3 4 ist größer als 2 3 0."
            << "Stelle 2, 2 3 0 geteilt durch 4 3 ist 2 Rest 3 4, also 2. 3 mal 4 3 ist 2 3 4 "
               "ist größer als 2 3 0.";
        // With 1 at place 2, 65 − 23 = 42 is left, 132 in base 5. That still holds the divisor 23,
        // so the digit can be larger.
        QTest::newRow("quotient digit too small")
            << 5 << "2301" << quotient << "43"
            << "14 Rest 4"
            << "Stelle 2: 2 3 0 : 4 3 = 2 Rest 3 4, also 2. 1 · 4 3 = 4 3 lässt 1 3 2, und das ist "
               "nicht kleiner als 4 3."
            << "Stelle 2, 2 3 0 geteilt durch 4 3 ist 2 Rest 3 4, also 2. 1 mal 4 3 ist 4 3 lässt "
               "1 3 2, und das ist nicht kleiner als 4 3.";
        // The quotient is right, so the verdict falls on the remainder: 44 in base 5 is 24, not
        // below the divisor's 23.
        QTest::newRow("remainder too large")
            << 5 << "2301" << quotient << "43"
            << "24 Rest 44"
            << "Rest: 4 4 ist nicht kleiner als 4 3; 3 4 1 − 3 3 2 = 4."
            << "Rest, 4 4 ist nicht kleiner als 4 3; 3 4 1 minus 3 3 2 ist 4.";
        QTest::newRow("remainder missing") << 5 << "2301" << quotient << "43"
                                           << "24"
                                           << "Rest: er fehlt; 3 4 1 − 3 3 2 = 4."
                                           << "Rest, er fehlt; 3 4 1 minus 3 3 2 ist 4.";
        QTest::newRow("no digit") << 5 << "432" << summe << "343"
                                  << "13a0"
                                  << "Stelle 2: »a« ist keine Ziffer zur Basis 5."
                                  << "Stelle 2, das a, ist keine Ziffer zur Basis 5.";
        // This character looks like an ordinary blank, so both wordings name it instead of quoting
        // it as the "a" above is quoted.
        QTest::newRow("a no-break space inside")
            << 5 << "432" << summe << "343"
            << "13\u00a00"
            << "Stelle 2: geschütztes Leerzeichen ist keine Ziffer zur "
               "Basis 5."
            << "Stelle 2, geschütztes Leerzeichen ist keine Ziffer zur "
               "Basis 5.";
        // 330 agrees with 1330 in its three places, so the verdict falls on the first place the
        // answer lacks.
        QTest::newRow("digit too few")
            << 5 << "432" << summe << "343"
            << "330"
            << "Stelle 4: eine Ziffer zu wenig; es steht nur 1 da, also 1 schreiben."
            << "Stelle 4, eine Ziffer zu wenig; es steht nur 1 da, also 1 schreiben.";
        // 1000 − 1 = 999, so the three nines are right and the 1 in front stands where the result
        // has no place left.
        QTest::newRow("digit too many")
            << 10 << "1000" << differenz << "1"
            << "1999"
            << "Stelle 4: eine Ziffer zu viel, das Ergebnis hat hier keine Stelle mehr; 1 wird "
               "durch Entbündeln 0; 0 = 0, und eine 0 vorn wird nicht geschrieben."
            << "Stelle 4, eine Ziffer zu viel, das Ergebnis hat hier keine Stelle mehr; 1 wird "
               "durch Entbündeln 0; 0 ist 0, und eine 0 vorn wird nicht geschrieben.";
    }

    void worte() {
        QFETCH(int, basis);
        QFETCH(QString, zahl1);
        QFETCH(int, art);
        QFETCH(QString, zahl2);
        QFETCH(QString, antwort);
        QFETCH(QString, gezeigt);
        QFETCH(QString, gesprochen);
        const Urteil urteil = pruefen(
            rechnung(basis, zahl1.toStdString(), static_cast<Rechenart>(art), zahl2.toStdString()),
            antwort.toStdString());
        const Pruefwort wort = pruefwort(urteil);
        QCOMPARE(wort.gezeigt, gezeigt);
        QCOMPARE(wort.gesprochen, gesprochen);
    }

    // Conversions have their own check but share pruefwort(). 139 is 10001011 in base 2, and the
    // answer differs at place 3, the third division by 2: 139 gives 69, 69 gives 34, and 34 gives
    // 17 remainder 0.
    void umrechnungWorte() {
        const Pruefwort wort = pruefwort(umrechnungPruefen({"139", ""}, 10, 2, "10001111"));
        QCOMPARE(wort.gezeigt, QStringLiteral("Stelle 3: 3 4 : 2 = 1 7 Rest 0, also 0."));
        QCOMPARE(wort.gesprochen, QStringLiteral("Stelle 3, 34 geteilt durch 2 ist 17 Rest 0, "
                                                 "also 0."));
        const Pruefwort zeile = pruefwort(umrechnungPruefen({"123", ""}, 8, 10, "67"));
        QCOMPARE(zeile.gezeigt, QStringLiteral("Stelle 1: richtig ist 3. Die Zeile 2 · 8 = 1 6 "
                                               "fehlt, oder steht doppelt?"));
    }

    void returnPrueftUndBleibtImFeld() {
        Fenster fenster;
        // The window is the field's parent and deletes it, so the field needs no delete of its
        // own.
        auto* feld = new TPruefenFeld(QStringLiteral("Pruefen"), QStringLiteral("Prüfen:"),
                                      QStringLiteral("Prüfen"), &fenster);
        new QVBoxLayout(&fenster);
        fenster.layout()->addWidget(feld);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(feld->edit()->objectName(), QStringLiteral("PruefenEdit"));
        QCOMPARE(feld->antwort()->objectName(), QStringLiteral("PruefenAntwort"));
        QCOMPARE(feld->edit()->accessibleName(), QStringLiteral("Prüfen"));
        // Named without the caption's colon, which a screen reader would read out.
        QCOMPARE(feld->beschriftung()->buddy(), nullptr);
        QVERIFY(feld->antwort()->isReadOnly());

        // Nothing to check before an entry: disabled, with the reason.
        feld->sperren(QStringLiteral("Kein Eintrag gewählt"));
        QVERIFY(!feld->edit()->isEnabled());
        QCOMPARE(feld->antwort()->toPlainText(), QStringLiteral("Kein Eintrag gewählt"));
        QCOMPARE(feld->edit()->accessibleDescription(), QStringLiteral("Kein Eintrag gewählt"));

        const Pruefrechnung summe = rechnung(5, "432", Rechenart::Summe, "343");
        // The calculation is captured by value, so the function carries its own copy for as long
        // as it is kept.
        feld->pruefenMit([summe](const std::string& a) { return pruefen(summe, a); });
        QVERIFY(feld->edit()->isEnabled());
        QVERIFY(feld->antwort()->toPlainText().isEmpty());
        feld->edit()->setFocus();
        QSignalSpy geprueft(feld, &TPruefenFeld::geprueft);
        QTest::keyClicks(feld->edit(), QStringLiteral("1230"));
        QTest::keyClick(feld->edit(), Qt::Key_Return);
        QCOMPARE(geprueft.count(), 1);
        QVERIFY(feld->antwort()->toPlainText().startsWith(QStringLiteral("Stelle 3: ")));
        // Neither the digits nor Return got through to the window, where they would have been
        // counted.
        QCOMPARE(fenster.tasten, 0);
        QVERIFY(feld->edit()->hasFocus());
        // The signal carries the whole verdict as its first argument. Reading it back from the
        // QVariant needs Urteil to be a declared metatype.
        QCOMPARE(geprueft.at(0).at(0).value<Urteil>().befund, Befund::Uebertrag);

        // Typing clears the verdict; Enter of the keypad checks too.
        QTest::keyClick(feld->edit(), Qt::Key_Backspace);
        QVERIFY(feld->antwort()->toPlainText().isEmpty());
        // One digit of "1230" went with the Backspace above; these three empty the field for the
        // next answer.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(feld->edit(), Qt::Key_Backspace);
        }
        // The carry is now missing at place 2: 3 + 4 without it is 12 in base 5, so 2 stands where
        // 3 belongs.
        QTest::keyClicks(feld->edit(), QStringLiteral("1320"));
        QTest::keyClick(feld->edit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(geprueft.count(), 2);
        QCOMPARE(feld->antwort()->toPlainText(),
                 QStringLiteral("Stelle 2: 3 + 4 + 1 aus dem Übertrag = 1 3, also 3 schreiben, 1 "
                                "übertragen. Übertrag vergessen?"));
        QCOMPARE(fenster.tasten, 0);

        // Another entry: the field and the verdict emptied.
        feld->pruefenMit([summe](const std::string& a) { return pruefen(summe, a); });
        QVERIFY(feld->edit()->text().isEmpty());
        QVERIFY(feld->antwort()->toPlainText().isEmpty());
    }

    void zuLangGanzAbgelehnt() {
        TPruefenFeld feld(QStringLiteral("Pruefen"), QStringLiteral("Prüfen:"),
                          QStringLiteral("Prüfen"));
        const Pruefrechnung summe = rechnung(5, "432", Rechenart::Summe, "343");
        feld.pruefenMit([summe](const std::string& a) { return pruefen(summe, a); });
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        feld.edit()->setFocus();
        QTest::keyClicks(feld.edit(), QStringLiteral("13"));
        QSignalSpy abgelehnt(&feld, &TPruefenFeld::abgelehnt);
        // A paste, and a screen reader's text set at once, each longer than any answer.
        QApplication::clipboard()->setText(QString(hoechstensZeichen, u'1'));
        // The pasted text alone is as long as the limit, and with the "13" already there it would
        // go two characters over. None of it is inserted, and the caret stays behind the 3.
        QTest::keyClick(feld.edit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld.edit()->text(), QStringLiteral("13"));
        QCOMPARE(feld.edit()->cursorPosition(), 2);
        QCOMPARE(abgelehnt.count(), 1);
        QCOMPARE(feld.antwort()->toPlainText(), antwortZuLangGrund());
        // setText() replaces the content instead of adding to it, and a refusal must still leave
        // the earlier "13" in place and send the signal.
        feld.edit()->setText(QString(40000, u'0'));
        QCOMPARE(feld.edit()->text(), QStringLiteral("13"));
        QCOMPARE(abgelehnt.count(), 2);
        // As long as an answer may be, it is taken.
        QApplication::clipboard()->setText(QString(hoechstensZeichen - 2, u' '));
        // 2 + (hoechstensZeichen − 2) hits the limit exactly, so the bound itself is allowed and
        // no further refusal is counted.
        QTest::keyClick(feld.edit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(feld.edit()->text().size(), qsizetype(hoechstensZeichen));
        QCOMPARE(abgelehnt.count(), 2);
    }

    void spalteMarkiert() {
        QPlainTextEdit memo;
        const Pruefrechnung summe = rechnung(5, "432", Rechenart::Summe, "343");
        const std::vector<Zeile> weg =
            rechenweg(summe.zahl1, summe.zahl2, summe.rechenart, summe.basis, summe.ergebnis);
        QString text;
        // One line of the working becomes one block of the document, which lets the verdict's line
        // number serve as a block number.
        for (const Zeile& z : weg) {
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                    QString::fromStdString(z.text);
        }
        memo.setPlainText(text);
        const Urteil urteil = pruefen(summe, "1230");
        // zeile and zeichen are dereferenced unchecked, so the verdict must name a place in the
        // working. The wrong digit at place 3 of "1230" does.
        spalteMarkieren(&memo, static_cast<int>(*urteil.zeile), static_cast<int>(*urteil.zeichen),
                        static_cast<int>(urteil.rasterVon), static_cast<int>(urteil.rasterBis));
        const QTextCursor caret = memo.textCursor();
        QCOMPARE(caret.blockNumber(), static_cast<int>(*urteil.zeile));
        QCOMPARE(caret.positionInBlock(), static_cast<int>(*urteil.zeichen));
        // The column: the 4 and the 3 added, the carry, the rule, and the result's 3 named.
        QStringList markiert;
        for (const QTextEdit::ExtraSelection& marke : memo.extraSelections()) {
            markiert << marke.cursor.selectedText();
        }
        // The marks come from top to bottom, one character from each line of the column. The task
        // line above the working has none.
        QCOMPARE(markiert, (QStringList{"4", "3", "1", "─", "3"}));
        markeLoeschen(&memo);
        QVERIFY(memo.extraSelections().isEmpty());
    }
};

QTEST_MAIN(PruefenFeldTest)
#include "pruefen_feld_test.moc"
