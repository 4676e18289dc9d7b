// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures as a screen of a given device pixel ratio gets them, read off their pixels
// on light and dark button faces: drawn at that ratio's own pixels, and the division sign's gaps
// showing the face, so that it never reads as a plus.
#include "ButtonPictureEngine.h"
#include "ButtonPictures.h"
#include "picture_pixels.h"

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

struct Face {
    const char* name;
    QColor button;
    QColor buttonText;
};

// "darker" is qt6ct's colour scheme of that name (its Button and ButtonText), on which an
// outline once filled the division sign's gaps.
const Face faces[] = {
    {"light", QColor(0xef, 0xef, 0xef), Qt::black},
    {"dark", QColor(0x35, 0x35, 0x35), Qt::white},
    {"darker", QColor(0x42, 0x42, 0x45), Qt::white},
};

QImage picture(Rechenzeichen zeichen, const QPalette& palette, qreal scale) {
    const QPixmap pixmap = buttonPicture(zeichen, palette).pixmap(QSize(16, 16), scale);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesAtEveryScale_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<qreal>("scale");
        for (const Face& face : faces) {
            for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                QTest::addRow("%s, scale %g", face.name, scale)
                    << face.button << face.buttonText << scale;
            }
        }
    }

    void picturesAtEveryScale() {
        QFETCH(QColor, face);
        QFETCH(QColor, text);
        QFETCH(qreal, scale);
        QPalette palette;
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::ButtonText, text);

        const QImage durch = picture(Rechenzeichen::durch, palette, scale);
        const QImage plus = picture(Rechenzeichen::plus, palette, scale);
        // Drawn for the screen's own pixels, not a picture of another ratio scaled to it: every
        // pixel is either the ground or fully drawn, none smeared between them.
        const int pixels = int(std::lround(16 * scale));
        QCOMPARE(durch.size(), QSize(pixels, pixels));
        QCOMPARE(durch.devicePixelRatio(), scale);
        int gaps = 0;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const QRgb pixel = durch.pixel(x, y);
                QVERIFY2(
                    qAlpha(pixel) == 0 || qAlpha(pixel) == 255,
                    qPrintable(
                        QStringLiteral("alpha %1 at %2, %3").arg(qAlpha(pixel)).arg(x).arg(y)));
                if (inGap(durch, x, y)) {
                    ++gaps;
                    QVERIFY2(qAlpha(pixel) == 0,
                             qPrintable(QStringLiteral("gap filled at %1, %2").arg(x).arg(y)));
                    QVERIFY(isSignRed(plus, x, y));
                }
            }
        }
        // Two gaps, each across the dot's width and at least a pixel high.
        QVERIFY2(gaps >= 2 * 3, qPrintable(QString::number(gaps)));
        QVERIFY(onFace(durch, face) != onFace(plus, face));
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
