// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's texts at a device pixel ratio of 1.5 (run with QT_SCALE_FACTOR=1.5), as the
// window's picture shows them: each of the four lines of a text's frame there, wherever the
// text stands in its window and whatever its size, odd or even in pixels.
#include "Eintrag.h"
#include "RechenwegMemo.h"
#include "UmrechnungswegMemo.h"
#include "ZeilenMemo.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

enum class Text { weg, arbeit, basen };

// Short texts, so that no scroll bar stands at a frame's inner side.
ZeilenMemo* memoFuer(Text text, QWidget* fenster) {
    switch (text) {
    case Text::weg: {
        auto* memo = new TUmrechnungswegMemo(fenster);
        memo->zeigen(Ergebnis{"36"}, 8, 10);
        return memo;
    }
    case Text::arbeit: {
        auto* memo = new TRechenwegMemo(fenster);
        memo->zeigen("12", "3", Rechenart::Produkt, 8, Ergebnis{"36"});
        return memo;
    }
    case Text::basen: {
        auto* memo = new ZeilenMemo(fenster);
        memo->zeigen(basenZeilen({"12", "3", Rechenart::Produkt, 8, {"36"}}));
        return memo;
    }
    }
    return nullptr;
}

} // namespace

class RahmenTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 1.5); }

    void alleVierLinien_data() {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QRect>("platz");
        const std::pair<Text, const char*> texte[] = {
            {Text::weg, "way"}, {Text::arbeit, "working"}, {Text::basen, "bases"}};
        for (const auto& [text, name] : texte) {
            for (const int x : {10, 11}) {
                for (const int y : {10, 11}) {
                    for (const QSize groesse : {QSize(340, 240), QSize(341, 241)}) {
                        QTest::addRow("%s at %d, %d, %d x %d", name, x, y, groesse.width(),
                                      groesse.height())
                            << text << QRect(QPoint(x, y), groesse);
                    }
                }
            }
        }
    }

    void alleVierLinien() {
        QFETCH(Text, text);
        QFETCH(QRect, platz);
        QWidget fenster;
        fenster.resize(400, 300);
        ZeilenMemo* memo = memoFuer(text, &fenster);
        memo->setGeometry(platz);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(!memo->verticalScrollBar()->isVisible());
        QVERIFY(!memo->horizontalScrollBar()->isVisible());

        const QImage bild = fenster.grab().toImage();
        const qreal verhaeltnis = bild.devicePixelRatio();
        const QRgb grund = memo->palette().color(QPalette::Base).rgb();
        const QRgb umher = fenster.palette().color(QPalette::Window).rgb();
        // A pixel of the frame is neither the text's ground nor the window's.
        const auto linie = [&](int x, int y) {
            const QRgb farbe = bild.pixel(x, y);
            return farbe != grund && farbe != umher;
        };
        // The memo's edges in the picture's pixels; a line stands on a pixel next to them.
        const qreal links = platz.left() * verhaeltnis;
        const qreal oben = platz.top() * verhaeltnis;
        const qreal rechts = (platz.right() + 1) * verhaeltnis;
        const qreal unten = (platz.bottom() + 1) * verhaeltnis;
        const auto naheBei = [](qreal kante) {
            return std::pair{static_cast<int>(std::floor(kante)) - 1,
                             static_cast<int>(std::ceil(kante))};
        };
        // Along the middle of each side, where neither a corner nor the margin's words stand.
        for (int i = 0; i <= 10; ++i) {
            const int y = static_cast<int>(oben + (unten - oben) * (0.3 + 0.04 * i));
            const int x = static_cast<int>(links + (rechts - links) * (0.3 + 0.04 * i));
            const auto seite = [&](const char* name, std::pair<int, int> bereich, bool senkrecht) {
                for (int p = bereich.first; p <= bereich.second; ++p) {
                    if (senkrecht ? linie(p, y) : linie(x, p)) {
                        return true;
                    }
                }
                // What stands there instead: B the ground, W the window, x anything else.
                QString umgebung;
                for (int p = bereich.first - 3; p <= bereich.second + 3; ++p) {
                    const QRgb farbe = senkrecht ? bild.pixel(p, y) : bild.pixel(x, p);
                    umgebung += farbe == grund ? u'B' : farbe == umher ? u'W' : u'x';
                }
                qWarning("no %s line at %d: %d..%d in %s", name, senkrecht ? y : x, bereich.first,
                         bereich.second, qPrintable(umgebung));
                return false;
            };
            QVERIFY(seite("left", naheBei(links), true));
            QVERIFY(seite("right", naheBei(rechts), true));
            QVERIFY(seite("top", naheBei(oben), false));
            QVERIFY(seite("bottom", naheBei(unten), false));
        }
    }
};

QTEST_MAIN(RahmenTest)
#include "rahmen_test.moc"
