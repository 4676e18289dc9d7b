// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's three texts at narrow and wide widths and at desktop fonts from 9 to 24 pt: each
// line's word whole, beside its line or above it, never cut; an answer broken within the memo's
// width between its words and digit groups, never inside one and never out of view; the lines
// that keep columns never broken; and whatever is broken, still one line to copy, to a screen
// reader and to the Down key.
#include "Eintrag.h"
#include "RechenwegMemo.h"
#include "ScreenReader.h"
#include "UmrechnungswegMemo.h"
#include "ZeilenMemo.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Text { wegInBasis2, wegInBasis10, arbeit, basen };

// A memo and the lines it shows.
struct Fall {
    std::unique_ptr<ZeilenMemo> memo;
    QList<MemoZeile> zeilen;
};

// The texts the learner read: the way of 1000000 − 1 of base 10 into base 2, the way of
// 12 · 3 of base 8 into base 10, the working of 100 : 7, all bases of 20 nines squared.
Fall fallFuer(Text text) {
    switch (text) {
    case Text::wegInBasis2:
    case Text::wegInBasis10: {
        const QList<MemoZeile> zeilen = text == Text::wegInBasis2
                                            ? TUmrechnungswegMemo::weg(Ergebnis{"999999"}, 10, 2)
                                            : TUmrechnungswegMemo::weg(Ergebnis{"44"}, 8, 10);
        auto memo = std::make_unique<TUmrechnungswegMemo>();
        memo->zeigen(zeilen);
        return {std::move(memo), zeilen};
    }
    case Text::arbeit: {
        const TRechenwegMemo::Arbeit arbeit =
            TRechenwegMemo::arbeit("100", "7", Rechenart::Quotient, 10, Ergebnis{"14", "2"});
        auto memo = std::make_unique<TRechenwegMemo>();
        memo->zeigen(arbeit);
        return {std::move(memo), arbeit.zeilen};
    }
    case Text::basen: {
        const std::string neunen(20, '9');
        const QList<MemoZeile> zeilen = basenZeilen(
            {neunen, neunen, Rechenart::Produkt, 10, {"9999999999999999999800000000000000000001"}});
        auto memo = std::make_unique<ZeilenMemo>();
        memo->zeigen(zeilen);
        return {std::move(memo), zeilen};
    }
    }
    return {};
}

bool breitenLuecke(QChar zeichen) {
    return zeichen == u' ' || zeichen == QChar(gruppenTrenner);
}

} // namespace

class GanzeZeilenTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { installScreenReaderInterfaces(); }

    void nichtsAbgeschnitten_data() {
        QTest::addColumn<Text>("text");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("breite");
        const std::pair<Text, const char*> texte[] = {{Text::wegInBasis2, "way into base 2"},
                                                      {Text::wegInBasis10, "way into base 10"},
                                                      {Text::arbeit, "working of 100 : 7"},
                                                      {Text::basen, "all bases"}};
        for (const auto& [text, name] : texte) {
            for (const int punkte : {9, 10, 11, 12, 24}) {
                for (const int breite : {260, 380, 520, 900}) {
                    QTest::addRow("%s, %d pt, %d px", name, punkte, breite)
                        << text << punkte << breite;
                }
            }
        }
    }

    void nichtsAbgeschnitten() {
        QFETCH(Text, text);
        QFETCH(int, punkte);
        QFETCH(int, breite);
        const Fall fall = fallFuer(text);
        ZeilenMemo* memo = fall.memo.get();
        QVERIFY(std::any_of(fall.zeilen.begin(), fall.zeilen.end(), [](const MemoZeile& zeile) {
                    return zeile.umbrechbar;
                }) == (text == Text::wegInBasis2 || text == Text::wegInBasis10));
        QFont schrift = memo->font();
        schrift.setPointSize(punkte);
        memo->setFont(schrift);
        // As high as the memo says its lines need at that width.
        memo->resize(breite, memo->hoeheBei(breite));
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo));
        QTRY_COMPARE(memo->verticalScrollBar()->maximum(), 0);

        const QFontMetrics metrics(memo->font());
        const int luecke = metrics.horizontalAdvance(u' ');
        const int sichtbar = memo->viewport()->width();
        // What the sideways scroll bar reaches.
        const int erreichbar = sichtbar + memo->horizontalScrollBar()->maximum();
        const qreal rand = memo->document()->documentMargin();
        const bool einzeilig = memo->lineWrapMode() == QPlainTextEdit::NoWrap;
        int feste = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const MemoZeile& zeile = fall.zeilen.at(block.blockNumber());
            QCOMPARE(block.text(), zeile.text);
            const QTextLayout* layout = block.layout();
            QVERIFY(layout->lineCount() > 0);
            if (!zeile.wort.isEmpty()) {
                const int wortBreite = metrics.horizontalAdvance(zeile.wort);
                if (memo->woerterOben()) {
                    // Above its line, in a line's height of room, whole where it is reached.
                    QCOMPARE(memo->randGezeigt(), 0);
                    QCOMPARE_GE(layout->lineAt(0).y(), metrics.height());
                    QCOMPARE_LE(wortBreite + 2 * rand, erreichbar + 1);
                } else {
                    QCOMPARE(memo->randGezeigt(), memo->randBreite());
                    // Whole, at least a blank before its line.
                    QCOMPARE_LE(wortBreite + luecke, memo->randBreite());
                }
            }
            if (einzeilig && !zeile.umbrechbar) {
                // Its columns kept: one row, whatever the width.
                QCOMPARE(layout->lineCount(), 1);
                feste = std::max(feste,
                                 static_cast<int>(std::ceil(layout->lineAt(0).naturalTextWidth())));
                continue;
            }
            // Every row of a line that breaks within the memo, each after a blank or a thin
            // space: never a digit group cut.
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine reihe = layout->lineAt(i);
                QVERIFY2(reihe.x() + reihe.naturalTextWidth() <= sichtbar + 0.5,
                         qPrintable(u"\"%1\" wider than the memo's %2 px"_s
                                        .arg(zeile.text.mid(reihe.textStart(), reihe.textLength()))
                                        .arg(sichtbar)));
                if (i > 0) {
                    QVERIFY2(breitenLuecke(zeile.text.at(reihe.textStart() - 1)),
                             qPrintable(u"broken inside \"%1\" at %2"_s.arg(zeile.text)
                                            .arg(reihe.textStart())));
                }
            }
        }
        // Only lines that keep their columns scroll, and only where they are wider.
        if (feste + 2 * rand + memo->cursorWidth() <= sichtbar) {
            QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        }

        // A broken line is one line to copy, after its word as always, without the thin spaces.
        memo->selectAll();
        const QStringList kopie = memo->kopie().split(u'\n');
        QCOMPARE(kopie.size(), fall.zeilen.size());
        for (qsizetype i = 0; i < kopie.size(); ++i) {
            QVERIFY(kopie[i].endsWith(QString(fall.zeilen[i].text).remove(QChar(gruppenTrenner))));
            QVERIFY(kopie[i].startsWith(fall.zeilen[i].wort));
        }

        // And one line to a screen reader, and to the Down key, which reads a new line each time.
        QAccessibleTextInterface* lesen =
            QAccessible::queryAccessibleInterface(memo)->textInterface();
        QVERIFY(lesen != nullptr);
        const QStringList gesprochen = memo->gesprochenerText().split(u'\n');
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < fall.zeilen.size(); ++i) {
            QCOMPARE(memo->textCursor().blockNumber(), i);
            int start = 0;
            int ende = 0;
            QString zeile = lesen->textAtOffset(-2, QAccessible::LineBoundary, &start, &ende);
            if (zeile.endsWith(u'\n')) {
                zeile.chop(1);
            }
            QCOMPARE(zeile, gesprochen.at(i));
            QTest::keyClick(memo, Qt::Key_Down);
        }
    }
};

QTEST_MAIN(GanzeZeilenTest)
#include "ganze_zeilen_test.moc"
