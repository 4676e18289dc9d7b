// SPDX-License-Identifier: GPL-3.0-or-later
// The memo of a conversion's way on its own, as the Verlauf panel shows it: the text a learner
// reads and copies, the lines a screen reader reads as the Down key takes the caret from line to
// line, and the longest way, whole.
#include "MemoZeile.h"
#include "UmrechnungswegMemo.h"

#include "ScreenReader.h"

#include "Wegzeilen.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The memo's lines as a screen reader gets them: the line at the caret, from the first line to
// the last, the caret moved by the Down key as the user moves it.
QStringList gehoert(TUmrechnungswegMemo& memo) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
    QStringList zeilen;
    for (int i = 0; i < memo.document()->blockCount(); ++i) {
        int start = 0;
        int ende = 0;
        // -2: the caret, as a screen reader asks.
        // The blank that holds a sign's words together is one to speech-dispatcher.
        QString zeile = text->textAtOffset(-2, QAccessible::LineBoundary, &start, &ende)
                            .replace(QChar(wortAbstand), u' ');
        if (zeile.endsWith(u'\n')) {
            zeile.chop(1);
        }
        zeilen.append(zeile);
        QTest::keyClick(&memo, Qt::Key_Down);
    }
    return zeilen;
}

// The lines as shown, their words in the margin: each copied line without its word and the blanks
// that pad the words to the longest and two more.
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

// What a screen reader would read out as punctuation rather than as part of the sentence.
// "14  Rest 2" as the quotient and its remainder, as the command's outcome holds them.
Ergebnis alsErgebnis(const std::string& text) {
    const std::size_t trenner = text.find(restTrenner);
    if (trenner == std::string::npos) {
        return {text};
    }
    return {text.substr(0, trenner), text.substr(trenner + restTrenner.size())};
}

const QString satzzeichen = u":()=\u00b7\u2212\u00bb\u00ab"_s;

} // namespace

class UmrechnungswegMemoTest : public QObject {
    Q_OBJECT

  private slots:
    // As the program does, so that the memo gets the screen reader's text interface.
    void initTestCase() { installScreenReaderInterfaces(); }

    void zeigtUndSprichtDenWeg_data() {
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QStringList>("gesprochen");

        QTest::newRow("place-value table, base 8 into 10")
            << u"123"_s << 8 << 10
            << QStringList{u"Aufgabe      123 aus Basis 8 in Basis 10"_s,
                           u"Stelle       8²  8¹  8⁰"_s,
                           u"Stellenwert  64   8   1"_s,
                           u"Ziffer        1   2   3"_s,
                           u"Wert         64  16   3"_s,
                           u"Summe        64 + 16 + 3 = 83"_s,
                           u"Ergebnis     Basis 10: 83"_s}
            << QStringList{u"Aufgabe 1 2 3 aus Basis 8 in Basis 10"_s,
                           u"Stelle 8 hoch 2, 8 hoch 1, 8 hoch 0"_s,
                           u"Stellenwert 64, 8, 1"_s,
                           u"Ziffer 1, 2, 3"_s,
                           u"Wert 64, 16, 3"_s,
                           u"Summe 64 plus 16 plus 3 ist 83"_s,
                           u"Ergebnis Basis 10, 83"_s};
        QTest::newRow("continued division, base 10 into 2")
            << u"11"_s << 10 << 2
            << QStringList{u"Aufgabe   11 aus Basis 10 in Basis 2"_s,
                           u"Teilen    11 : 2 = 5 Rest 1"_s,
                           u"Teilen     5 : 2 = 2 Rest 1"_s,
                           u"Teilen     2 : 2 = 1 Rest 0"_s,
                           u"Teilen     1 : 2 = 0 Rest 1"_s,
                           u"Ablesen   Reste von unten nach oben gelesen: 1 0 1 1"_s,
                           u"Ergebnis  Basis 2: 1011"_s}
            << QStringList{u"Aufgabe 11 aus Basis 10 in Basis 2"_s,
                           u"Teilen 11 geteilt durch 2 ist 5, Rest 1"_s,
                           u"Teilen 5 geteilt durch 2 ist 2, Rest 1"_s,
                           u"Teilen 2 geteilt durch 2 ist 1, Rest 0"_s,
                           u"Teilen 1 geteilt durch 2 ist 0, Rest 1"_s,
                           u"Ablesen Reste von unten nach oben gelesen, 1 0 1 1"_s,
                           u"Ergebnis Basis 2, 1 0 1 1"_s};
        QTest::newRow("a quotient part by part, base 3 into 9 through 10")
            << u"21  Rest 12"_s << 3 << 9
            << QStringList{u"Aufgabe      Quotient 21 aus Basis 3 in Basis 9, über Basis 10"_s,
                           u"Stelle       3¹  3⁰"_s,
                           u"Stellenwert   3   1"_s,
                           u"Ziffer        2   1"_s,
                           u"Wert          6   1"_s,
                           u"Summe        6 + 1 = 7"_s,
                           u"Teilen       7 : 9 = 0 Rest 7"_s,
                           u"Ablesen      Reste von unten nach oben gelesen: 7"_s,
                           u"Aufgabe      Rest 12 aus Basis 3 in Basis 9, über Basis 10"_s,
                           u"Stelle       3¹  3⁰"_s,
                           u"Stellenwert   3   1"_s,
                           u"Ziffer        1   2"_s,
                           u"Wert          3   2"_s,
                           u"Summe        3 + 2 = 5"_s,
                           u"Teilen       5 : 9 = 0 Rest 5"_s,
                           u"Ablesen      Reste von unten nach oben gelesen: 5"_s,
                           u"Ergebnis     Basis 9: 7  Rest 5"_s}
            << QStringList{u"Aufgabe Quotient 2 1 aus Basis 3 in Basis 9, über Basis 10"_s,
                           u"Stelle 3 hoch 1, 3 hoch 0"_s,
                           u"Stellenwert 3, 1"_s,
                           u"Ziffer 2, 1"_s,
                           u"Wert 6, 1"_s,
                           u"Summe 6 plus 1 ist 7"_s,
                           u"Teilen 7 geteilt durch 9 ist 0, Rest 7"_s,
                           u"Ablesen Reste von unten nach oben gelesen, 7"_s,
                           u"Aufgabe Rest 1 2 aus Basis 3 in Basis 9, über Basis 10"_s,
                           u"Stelle 3 hoch 1, 3 hoch 0"_s,
                           u"Stellenwert 3, 1"_s,
                           u"Ziffer 1, 2"_s,
                           u"Wert 3, 2"_s,
                           u"Summe 3 plus 2 ist 5"_s,
                           u"Teilen 5 geteilt durch 9 ist 0, Rest 5"_s,
                           u"Ablesen Reste von unten nach oben gelesen, 5"_s,
                           u"Ergebnis Basis 9, 7, Rest 5"_s};
        QTest::newRow("into its own base")
            << u"17"_s << 8 << 8
            << QStringList{u"Hinweis  In Basis 8 gerechnet, nichts umzurechnen"_s}
            << QStringList{u"Hinweis In Basis 8 gerechnet, nichts umzurechnen"_s};
    }

    // What the learner sees, and copies with each line's word before it; what a screen reader
    // reads, each line's word and then the line in words, digits one by one outside base 10.
    void zeigtUndSprichtDenWeg() {
        QFETCH(QString, ergebnis);
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(QStringList, text);
        QFETCH(QStringList, gesprochen);

        TUmrechnungswegMemo memo;
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.zeigen(alsErgebnis(ergebnis.toStdString()), von, nach);

        QCOMPARE(memo.toPlainText(), ohneWorte(text).join(u'\n'));
        QCOMPARE(gehoert(memo), gesprochen);
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text.join(u'\n'));
    }

    // Random results in every pair of bases: no spoken line holds a sign that a screen reader
    // reads out, and a number outside base 10 is never heard as a number.
    void keinSatzzeichenGesprochen() {
        std::mt19937 random(7);
        TUmrechnungswegMemo memo;
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(&memo)->textInterface();
        for (int von = 2; von <= 10; ++von) {
            for (int nach = 2; nach <= 10; ++nach) {
                if (nach == von) {
                    continue;
                }
                std::uniform_int_distribution<int> ziffer(1, von - 1);
                std::string zahl;
                for (int i = 0; i < 12; ++i) {
                    zahl += static_cast<char>('0' + ziffer(random));
                }
                memo.zeigen({zahl, "1"}, von, nach);
                const QString gesprochen = text->text(0, text->characterCount());
                QVERIFY(!gesprochen.isEmpty());
                for (const QChar zeichen : satzzeichen) {
                    QVERIFY2(!gesprochen.contains(zeichen),
                             qPrintable(u"%1 in: %2"_s.arg(zeichen).arg(gesprochen)));
                }
                // The number of base von in the task line, and the result in base nach.
                const QString einzeln =
                    ZeilenBau().ziffernEinzeln(QString::fromStdString(zahl)).zeile().gesprochen;
                QVERIFY2(gesprochen.contains(von == 10 ? QString::fromStdString(zahl) : einzeln),
                         qPrintable(gesprochen));
                const QString letzte = gesprochen.section(u'\n', -1);
                const QString wert = letzte.mid(letzte.indexOf(u", "_s) + 2);
                QVERIFY2(nach == 10 || !wert.contains(QRegularExpression(u"\\d\\d"_s)),
                         qPrintable(letzte));
            }
        }
    }

    // Emptied, the way shown goes and nothing but the placeholder shows; the same way shown
    // again after it comes back.
    void keineUmrechnungNachDemLeeren() {
        TUmrechnungswegMemo memo;
        QCOMPARE(memo.placeholderText(), u"Keine Umrechnung"_s);
        memo.zeigen({"12"}, 8, 10);
        QVERIFY(!memo.toPlainText().isEmpty());
        memo.leeren();
        QCOMPARE(memo.toPlainText(), QString());
        memo.zeigen({"12"}, 8, 10);
        QVERIFY(!memo.toPlainText().isEmpty());
    }

    // Forty nines into base 2: 133 divisions, each line whole; the memo scrolls both ways rather
    // than wrap a line. Forty 8s of base 9, the longest way, have the widest table too.
    void vierzigStellenInBasisZweiGanz() {
        TUmrechnungswegMemo memo;
        memo.resize(300, 200);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const Ergebnis vierzigNeunen{std::string(40, '9')};
        memo.zeigen(vierzigNeunen, 10, 2);
        QCoreApplication::processEvents();

        const std::vector<Wegzeile> zeilen = wegzeilen(vierzigNeunen, 10, 2);
        QCOMPARE(memo.document()->blockCount(), static_cast<int>(zeilen.size()));
        int geteilt = 0;
        for (int i = 0; i < memo.document()->blockCount(); ++i) {
            const Wegzeile& zeile = zeilen[static_cast<std::size_t>(i)];
            const QTextBlock block = memo.document()->findBlockByNumber(i);
            // The result in groups, as among the bases.
            QCOMPARE(block.text().remove(QChar(gruppenTrenner)),
                     QString::fromStdString(zeile.text()));
            geteilt += zeile.art == Wegzeilenart::Teilen ? 1 : 0;
        }
        QCOMPARE(geteilt, 133);
        QVERIFY(memo.verticalScrollBar()->maximum() > 0);
        QVERIFY(memo.horizontalScrollBar()->maximum() > 0);

        const Ergebnis vierzigAchten{std::string(40, '8')};
        memo.zeigen(vierzigAchten, 9, 2);
        QCoreApplication::processEvents();
        const std::vector<Wegzeile> laengste = wegzeilen(vierzigAchten, 9, 2);
        QCOMPARE(memo.document()->blockCount(), static_cast<int>(laengste.size()));
        for (int i = 0; i < memo.document()->blockCount(); ++i) {
            QCOMPARE(memo.document()->findBlockByNumber(i).text().remove(QChar(gruppenTrenner)),
                     QString::fromStdString(laengste[static_cast<std::size_t>(i)].text()));
        }
    }

    void namenUndSchrift() {
        TUmrechnungswegMemo memo;
        QCOMPARE(memo.objectName(), u"UmrechnungswegMemo"_s);
        QCOMPARE(memo.accessibleName(), u"Umrechnung"_s);
        QVERIFY(memo.isReadOnly());
        QVERIFY(QAccessible::queryAccessibleInterface(&memo)->state().readOnly);
        QVERIFY(QFontInfo(memo.font()).fixedPitch());
    }

    // A picture to look at, beside the test program.
    void bild() {
        TUmrechnungswegMemo memo;
        memo.resize(420, 300);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        memo.zeigen({"123"}, 4, 7);
        QCoreApplication::processEvents();
        QVERIFY(memo.grab().toImage().save(
            u"%1/umrechnungsweg.png"_s.arg(QCoreApplication::applicationDirPath())));
    }
};

QTEST_MAIN(UmrechnungswegMemoTest)
#include "umrechnungsweg_memo_test.moc"
