// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenweg memo on its own, as the Verlauf panel shows it: the text a learner reads and
// copies, the lines a screen reader reads, and a working too wide for the memo.
#include "MemoZeile.h"
#include "RechenwegMemo.h"

#include "ScreenReader.h"
#include "Wortlaut.h"

#include "base_guard.h"
#include "operation_result.h"
#include "operations.h"
#include "rechenweg.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(Rechenart)

using namespace Qt::StringLiterals;

namespace {

const std::string zwanzigNeunen(20, '9');

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The memo's lines as a screen reader gets them: line by line through the text interface, at the
// caret on each line as the keyboard puts it there.
QStringList gelesen(TRechenwegMemo& memo) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    QStringList zeilen;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor caret = memo.textCursor();
        caret.setPosition(block.position() + block.length() / 2);
        memo.setTextCursor(caret);
        int start = 0;
        int ende = 0;
        // The blank that holds a sign's words together is one to speech-dispatcher.
        zeilen.append(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &ende)
                          .replace(QChar(wortAbstand), u' '));
        // Qt hands the line back with its line break.
        if (zeilen.back().endsWith(u'\n')) {
            zeilen.back().chop(1);
        }
    }
    return zeilen;
}

// An entry of the Verlauf as a test row: the operands as the command used them, its kind and base.
void eintragSpalten() {
    QTest::addColumn<QString>("zahl1");
    QTest::addColumn<QString>("zahl2");
    QTest::addColumn<Rechenart>("rechenart");
    QTest::addColumn<int>("basis");
}

// The result the command works out for operands that give one, as the Verlauf holds it.
Ergebnis gerechnet(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                   int basis) {
    const Ergebnis ergebnis = ergebnisVon(zahl1, zahl2, rechenart, basis);
    if (rechenweg(zahl1, zahl2, rechenart, basis, ergebnis).empty()) {
        return {}; // a message
    }
    return ergebnis;
}

void zeige(TRechenwegMemo& memo, const std::string& zahl1, const std::string& zahl2,
           Rechenart rechenart, int basis) {
    memo.zeigen(zahl1, zahl2, rechenart, basis, gerechnet(zahl1, zahl2, rechenart, basis));
}

void zeigeEintrag(TRechenwegMemo& memo) {
    QFETCH(QString, zahl1);
    QFETCH(QString, zahl2);
    QFETCH(Rechenart, rechenart);
    QFETCH(int, basis);
    zeige(memo, zahl1.toStdString(), zahl2.toStdString(), rechenart, basis);
}

// The copied lines without their words and the blanks after them: the working as it shows.
QStringList ohneWorte(const QStringList& kopie) {
    qsizetype breite = 0;
    for (const QString& zeile : kopie) {
        breite = std::max(breite, zeile.indexOf(u' '));
    }
    QStringList gezeigt;
    for (const QString& zeile : kopie) {
        gezeigt.append(zeile.mid(breite + 2));
    }
    return gezeigt;
}

} // namespace

class RechenwegMemoTest : public QObject {
    Q_OBJECT

  private slots:
    // As the program does, so that the memo gets the screen reader's text interface.
    void initTestCase() { installScreenReaderInterfaces(); }

    void zeigtDenRechenwegMitDenArten_data() {
        eintragSpalten();
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QStringList>("gesprochen");

        QTest::newRow("sum with a carry at every place, base 8")
            << "356"
            << "427" << Rechenart::Summe << 8
            << QStringList{u"Aufgabe   356 + 427  in Basis 8"_s,
                           u"Zahl         3 5 6"_s,
                           u"Zahl      +  4 2 7"_s,
                           u"Übertrag   1 1 1"_s,
                           u"Strich    ────────"_s,
                           u"Ergebnis   1 0 0 5"_s}
            << QStringList{u"Aufgabe 3 5 6 plus 4 2 7, in Basis 8"_s,
                           u"Zahl 3 5 6"_s,
                           u"Zahl plus 4 2 7"_s,
                           u"Übertrag 1 1 1"_s,
                           u"Strich"_s,
                           u"Ergebnis 1 0 0 5"_s};
        QTest::newRow("difference with a borrow chain, base 5")
            << "1000"
            << "1" << Rechenart::Differenz << 5
            << QStringList{u"Aufgabe     1000 − 1  in Basis 5"_s,
                           u"Entbündeln    0 10"_s,
                           u"Entbündeln       4 10"_s,
                           u"Entbündeln          4 10"_s,
                           u"Zahl          1  0  0  0"_s,
                           u"Zahl        −          1"_s,
                           u"Strich      ────────────"_s,
                           u"Ergebnis         4  4  4"_s}
            << QStringList{u"Aufgabe 1 0 0 0 minus 1, in Basis 5"_s,
                           u"Entbündeln 0 1 0"_s,
                           u"Entbündeln 4 1 0"_s,
                           u"Entbündeln 4 1 0"_s,
                           u"Zahl 1 0 0 0"_s,
                           u"Zahl minus 1"_s,
                           u"Strich"_s,
                           u"Ergebnis 4 4 4"_s};
        QTest::newRow("product with a zero digit, base 10")
            << "123"
            << "405" << Rechenart::Produkt << 10
            << QStringList{u"Aufgabe      123 · 405  in Basis 10"_s,
                           u"Zahl          1 2 3 · 4 0 5"_s,
                           u"Strich       ──────────────"_s,
                           u"Teilprodukt       4 9 2"_s,
                           u"Teilprodukt             0"_s,
                           u"Teilprodukt           6 1 5"_s,
                           u"Strich           ──────────"_s,
                           u"Ergebnis          4 9 8 1 5"_s}
            << QStringList{u"Aufgabe 1 2 3 mal 4 0 5, in Basis 10"_s,
                           u"Zahl 1 2 3 mal 4 0 5"_s,
                           u"Strich"_s,
                           u"Teilprodukt 4 9 2"_s,
                           u"Teilprodukt 0"_s,
                           u"Teilprodukt 6 1 5"_s,
                           u"Strich"_s,
                           u"Ergebnis 4 9 8 1 5"_s};
        QTest::newRow("a one-digit multiplier, base 5")
            << "3"
            << "4" << Rechenart::Produkt << 5
            << QStringList{u"Aufgabe   3 · 4  in Basis 5"_s, u"Zahl       3 · 4"_s,
                           u"Strich    ──────"_s, u"Ergebnis     2 2"_s}
            << QStringList{u"Aufgabe 3 mal 4, in Basis 5"_s, u"Zahl 3 mal 4"_s, u"Strich"_s,
                           u"Ergebnis 2 2"_s};
        QTest::newRow("quotient with remainder, base 10")
            << "1234"
            << "7" << Rechenart::Quotient << 10
            << QStringList{u"Aufgabe      1 2 3 4 : 7 = 1 7 6  Rest 2  in Basis 10"_s,
                           u"Vielfaches    −7"_s,
                           u"Strich      ────"_s,
                           u"Schritt        5 3"_s,
                           u"Vielfaches    −4 9"_s,
                           u"Strich        ────"_s,
                           u"Schritt          4 4"_s,
                           u"Vielfaches      −4 2"_s,
                           u"Strich          ────"_s,
                           u"Rest               2"_s,
                           u"Probe        1 7 6 · 7 + 2 = 1 2 3 2 + 2 = 1 2 3 4"_s}
            << QStringList{u"Aufgabe 1 2 3 4 geteilt durch 7 ist 1 7 6 Rest 2, in Basis 10"_s,
                           u"Vielfaches minus 7"_s,
                           u"Strich"_s,
                           u"Schritt 5 3"_s,
                           u"Vielfaches minus 4 9"_s,
                           u"Strich"_s,
                           u"Schritt 4 4"_s,
                           u"Vielfaches minus 4 2"_s,
                           u"Strich"_s,
                           u"Rest 2"_s,
                           u"Probe 1 7 6 mal 7 plus 2 ist 1 2 3 2 plus 2 ist 1 2 3 4"_s};
        QTest::newRow("a dividend smaller than the divisor, base 10")
            << "5"
            << "9" << Rechenart::Quotient << 10
            << QStringList{u"Aufgabe  5 : 9 = 0  Rest 5  in Basis 10"_s,
                           u"Probe    0 · 9 + 5 = 0 + 5 = 5"_s}
            << QStringList{u"Aufgabe 5 geteilt durch 9 ist 0 Rest 5, in Basis 10"_s,
                           u"Probe 0 mal 9 plus 5 ist 0 plus 5 ist 5"_s};
        QTest::newRow("two-digit marks, base 2")
            << "100"
            << "1" << Rechenart::Differenz << 2
            << QStringList{u"Aufgabe     100 − 1  in Basis 2"_s,
                           u"Entbündeln    0 10"_s,
                           u"Entbündeln       1 10"_s,
                           u"Zahl          1  0  0"_s,
                           u"Zahl        −       1"_s,
                           u"Strich      ─────────"_s,
                           u"Ergebnis         1  1"_s}
            << QStringList{u"Aufgabe 1 0 0 minus 1, in Basis 2"_s,
                           u"Entbündeln 0 1 0"_s,
                           u"Entbündeln 1 1 0"_s,
                           u"Zahl 1 0 0"_s,
                           u"Zahl minus 1"_s,
                           u"Strich"_s,
                           u"Ergebnis 1 1"_s};
    }

    // What the learner copies, each line after its word, and sees, the words in the margin
    // beside the working; what a screen reader reads, each line's word and then its digits one
    // by one, signs as words, the rule as its word.
    void zeigtDenRechenwegMitDenArten() {
        QFETCH(QStringList, text);
        QFETCH(QStringList, gesprochen);

        TRechenwegMemo memo;
        memo.resize(500, 300);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        zeigeEintrag(memo);

        QCOMPARE(memo.toPlainText(), ohneWorte(text).join(u'\n'));
        QCOMPARE(memo.randGezeigt(), memo.randBreite());
        QCOMPARE(gelesen(memo), gesprochen);
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text.join(u'\n'));
    }

    void keinRechenwegFuerEineMeldung_data() {
        eintragSpalten();

        QTest::newRow("Division durch 0!") << "12"
                                           << "0" << Rechenart::Quotient << 10;
        QTest::newRow("Zahl 2 > Zahl 1") << "7"
                                         << "10" << Rechenart::Differenz << 8;
        QTest::newRow("Eingabe unkorrekt") << "18"
                                           << "1" << Rechenart::Summe << 8;
    }

    // A message replaces the working shown before it, and nothing but the placeholder shows.
    void keinRechenwegFuerEineMeldung() {
        TRechenwegMemo memo;
        zeige(memo, "12", "7", Rechenart::Summe, 8);
        QVERIFY(!memo.toPlainText().isEmpty());
        zeigeEintrag(memo);
        QCOMPARE(memo.toPlainText(), QString());
        QCOMPARE(memo.placeholderText(), u"Kein Rechenweg"_s);

        zeige(memo, "12", "7", Rechenart::Summe, 8);
        memo.leeren();
        QCOMPARE(memo.toPlainText(), QString());
    }

    // Twenty nines squared: 20 partial products, two carry lines, 40 digits. Every line is
    // there whole, scrolls rather than wraps, and keeps each place in its column.
    void zwanzigNeunenImQuadratGanzUndInSpalten() {
        TRechenwegMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        zeige(memo, zwanzigNeunen, zwanzigNeunen, Rechenart::Produkt, 10);

        const std::vector<Zeile> zeilen =
            rechenweg(zwanzigNeunen, zwanzigNeunen, Rechenart::Produkt, 10,
                      ergebnisVon(zwanzigNeunen, zwanzigNeunen, Rechenart::Produkt, 10));
        QCOMPARE_GE(zeilen.size(), std::size_t{22});
        QCOMPARE(memo.document()->blockCount(), static_cast<int>(zeilen.size()));
        QVERIFY(memo.horizontalScrollBar()->maximum() > 0);

        // The words stand in the margin: the working's columns count from the text's edge.
        const qsizetype wortbreite = 0;
        const QStringList gelesenZeilen = gelesen(memo);
        // The units place: the last digit of the product.
        const qsizetype einer = memo.document()->lastBlock().text().size() - 1;
        int teilprodukt = 0;
        for (int i = 0; i < memo.document()->blockCount(); ++i) {
            const QString zeile = memo.document()->findBlockByNumber(i).text();
            const Zeile& erwartet = zeilen[static_cast<std::size_t>(i)];
            QCOMPARE(zeile, fromUtf8(erwartet.text));
            const QString wort = zeilenart(erwartet.art);
            const QString neunen = ziffernEinzeln(fromUtf8(zwanzigNeunen));
            QCOMPARE(gelesenZeilen[i],
                     erwartet.art == Art::Strich ? u"Strich"_s
                     : erwartet.art == Art::Aufgabe
                         ? u"Aufgabe %1 mal %1, in Basis 10"_s.arg(neunen)
                         : wort + u' ' + zeile.simplified().replace(u"\u00b7"_s, u"mal"_s));
            if (erwartet.art == Art::Aufgabe) {
                continue; // the task as it is copied, off the grid
            }

            // Each digit of the working two columns from the next, counted from the units.
            for (qsizetype spalte = wortbreite; spalte < zeile.size(); ++spalte) {
                if (zeile[spalte].isDigit() && (einer - spalte) % 2 != 0) {
                    QFAIL(qPrintable(
                        u"line %1, column %2: a digit between places: %3"_s.arg(i).arg(spalte).arg(
                            zeile)));
                }
            }
            const qsizetype letzte = zeile.size() - 1;
            switch (erwartet.art) {
            case Art::Teilprodukt:
                // Under its digit of the second number, the highest digit first.
                QCOMPARE(letzte, einer - 2 * (19 - teilprodukt));
                ++teilprodukt;
                break;
            case Art::Uebertrag:
                QCOMPARE_LE(letzte, einer - 2);
                break;
            case Art::Strich:
            case Art::Ergebnis:
                QCOMPARE(letzte, einer);
                break;
            default:
                break;
            }
        }
        QCOMPARE(teilprodukt, 20);
    }

    // The digits get the width first: the margin stands beside them where they leave it room for
    // every word, else the words stand above their lines, whole, never cut short.
    void derRandWeichtDenZiffern() {
        TRechenwegMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        zeige(memo, zwanzigNeunen, zwanzigNeunen, Rechenart::Produkt, 10);
        const int rahmen = 2 * memo.frameWidth();
        QCOMPARE_GT(memo.randBreite(), 0);
        const int zeilen = memo.document()->blockCount();
        const int zeile = memo.fontMetrics().lineSpacing();

        memo.resize(rahmen + memo.textBreite() + memo.randBreite(), 600);
        QTRY_COMPARE(memo.horizontalScrollBar()->maximum(), 0);
        QCOMPARE(memo.randGezeigt(), memo.randBreite());
        QVERIFY(!memo.woerterOben());
        QCOMPARE(memo.document()->firstBlock().layout()->lineAt(0).y(), 0);

        // Half the margin's room: no margin, each word above its line, a line's height apart.
        memo.resize(rahmen + memo.textBreite() + memo.randBreite() / 2, 600);
        QTRY_VERIFY(memo.woerterOben());
        QCOMPARE(memo.randGezeigt(), 0);
        QCOMPARE(memo.horizontalScrollBar()->maximum(), 0);
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            QCOMPARE_GE(block.layout()->lineAt(0).y(), zeile);
        }
        QCOMPARE(memo.document()->blockCount(), zeilen);

        // Narrower than the digits: they scroll, the words above them.
        memo.resize(rahmen + memo.textBreite() - 30, 600);
        QTRY_COMPARE_GT(memo.horizontalScrollBar()->maximum(), 0);
        QVERIFY(memo.woerterOben());

        // A smaller font leaves room for the words again, at once.
        memo.resize(rahmen + memo.textBreite() + memo.randBreite(), 600);
        QFont kleiner = memo.font();
        kleiner.setPointSizeF(memo.font().pointSizeF() * 0.8);
        memo.setFont(kleiner);
        QCOMPARE(memo.randGezeigt(), memo.randBreite());
        QVERIFY(!memo.woerterOben());
        QCOMPARE(memo.document()->firstBlock().layout()->lineAt(0).y(), 0);
    }

    void liesNurMitFesterBreite() {
        QWidget fenster;
        fenster.setFont(QFont(u"DejaVu Sans"_s, 16));
        auto* memo = new TRechenwegMemo(&fenster);
        (new QVBoxLayout(&fenster))->addWidget(memo);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        QCOMPARE(memo->objectName(), u"RechenwegMemo"_s);
        QCOMPARE(memo->metaObject()->className(), "TRechenwegMemo");
        QCOMPARE(memo->accessibleName(), u"Rechenweg"_s);
        QVERIFY(memo->isReadOnly());
        QVERIFY(QAccessible::queryAccessibleInterface(memo)->state().readOnly);
        QVERIFY(QFontInfo(memo->font()).fixedPitch());
        QCOMPARE(memo->font().pointSizeF(), 16.0);
        fenster.setFont(QFont(u"DejaVu Sans"_s, 11));
        QCOMPARE(memo->font().pointSizeF(), 11.0);
        QVERIFY(QFontInfo(memo->font()).fixedPitch());

        zeige(*memo, "12", "7", Rechenart::Summe, 8);
        const QString vorher = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, u"5"_s);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), vorher);
        // The keyboard moves a caret from line to line, which a screen reader follows in the
        // spoken text: at the start of the second line's words.
        QTest::keyClick(memo, Qt::Key_Down);
        QCOMPARE(memo->textCursor().blockNumber(), 1);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(memo)->textInterface();
        const QString zahlen = u"Aufgabe 1 2 plus 7, in Basis 8\n"_s;
        QCOMPARE(text->text(0, static_cast<int>(zahlen.size())), zahlen);
        QCOMPARE(text->cursorPosition(), static_cast<int>(zahlen.size()));
        // Back from the spoken text: its "8" is the shown line's last character.
        text->setCursorPosition(static_cast<int>(zahlen.size()) - 2);
        QCOMPARE(memo->textCursor().position(), memo->document()->firstBlock().length() - 2);
    }

    // The place each digit is heard with, line by line, as the keys reach it: within its number,
    // and a carry's or a bundle's that of its column, which its own line does not tell.
    void stellenDerZiffern_data() {
        eintragSpalten();
        QTest::addColumn<QStringList>("stellen");

        QTest::newRow("a carry into a new place, base 8")
            << "777"
            << "1" << Rechenart::Summe << 8
            << QStringList{u"3 2 1 1"_s, u"3 2 1"_s, u"1"_s, u"4 3 2"_s, u""_s, u"4 3 2 1"_s};
        QTest::newRow("bundles of two digits, base 5")
            << "1000"
            << "1" << Rechenart::Differenz << 5
            << QStringList{u"4 3 2 1 1"_s, u"4 3 3"_s, u"3 2 2"_s, u"2 1 1"_s,
                           u"4 3 2 1"_s,   u"1"_s,     u""_s,      u"3 2 1"_s};
        QTest::newRow("shifted partial products, carries apart, where two meet, base 2")
            << "111"
            << "111" << Rechenart::Produkt << 2
            << QStringList{
                   u"3 2 1 3 2 1"_s, u"3 2 1 3 2 1"_s, u""_s,      u"5 4 3"_s, u"4 3 2"_s,
                   u"3 2 1"_s,       u"5"_s,           u"6 5 3"_s, u""_s,      u"6 5 4 3 2 1"_s};
        QTest::newRow("the quotient's steps in the dividend's columns")
            << "1234"
            << "7" << Rechenart::Quotient << 10
            << QStringList{u"4 3 2 1 1 3 2 1 1"_s,
                           u"3"_s,
                           u""_s,
                           u"3 2"_s,
                           u"3 2"_s,
                           u""_s,
                           u"2 1"_s,
                           u"2 1"_s,
                           u""_s,
                           u"1"_s,
                           u"3 2 1 1 1 4 3 2 1 1 4 3 2 1"_s};
    }

    void stellenDerZiffern() {
        QFETCH(QStringList, stellen);
        TRechenwegMemo memo;
        zeigeEintrag(memo);
        QStringList gehoert;
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            QStringList zeile;
            for (int spalte = 0; spalte < block.text().size(); ++spalte) {
                const int stelle = memo.stelleBei(block.position() + spalte);
                // Every digit has its place, but the base's name.
                const bool basis = block.text().indexOf(u"Basis"_s) >= 0 &&
                                   spalte > block.text().indexOf(u"Basis"_s);
                QCOMPARE(stelle > 0, block.text().at(spalte).isDigit() && !basis);
                if (stelle > 0) {
                    zeile.append(QString::number(stelle));
                }
            }
            gehoert.append(zeile.join(u' '));
        }
        QCOMPARE(gehoert, stellen);
        // Past the last line and with no working, no digit stands.
        QCOMPARE(memo.stelleBei(static_cast<int>(memo.toPlainText().size()) + 5), 0);
        memo.leeren();
        QCOMPARE(memo.stelleBei(0), 0);
    }

    // A picture to look at, beside the test program; the working must at least be drawn in it.
    void bild_data() {
        eintragSpalten();

        QTest::newRow("produkt") << "123"
                                 << "405" << Rechenart::Produkt << 10;
        QTest::newRow("differenz") << "1000"
                                   << "1" << Rechenart::Differenz << 5;
        QTest::newRow("quotient") << "721"
                                  << "7" << Rechenart::Quotient << 10;
        QTest::newRow("zwanzig_neunen")
            << QString::fromStdString(zwanzigNeunen) << QString::fromStdString(zwanzigNeunen)
            << Rechenart::Produkt << 10;
        QTest::newRow("leer") << "1"
                              << "0" << Rechenart::Quotient << 10;
    }

    void bild() {
        TRechenwegMemo memo;
        memo.resize(420, 300);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        zeigeEintrag(memo);
        // The scroll bars come and go with the next layout pass.
        QCoreApplication::processEvents();
        const QImage bild = memo.grab().toImage();
        QVERIFY(bild.save(u"%1/rechenweg_%2.png"_s.arg(
            QCoreApplication::applicationDirPath(), QString::fromUtf8(QTest::currentDataTag()))));

        const QRgb grund = memo.viewport()->palette().color(QPalette::Base).rgb();
        bool gezeichnet = false;
        for (int y = 0; y < bild.height() && !gezeichnet; ++y) {
            for (int x = 0; x < bild.width() && !gezeichnet; ++x) {
                gezeichnet = bild.pixel(x, y) != grund;
            }
        }
        QVERIFY(gezeichnet);
    }
};

QTEST_MAIN(RechenwegMemoTest)
#include "rechenweg_memo_test.moc"
