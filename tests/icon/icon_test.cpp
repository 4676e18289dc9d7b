// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QList<int> hicolorSizes = {16, 22, 24, 32, 48, 64, 128, 256};
// What a window may hand to the window manager: X11 never had room for the largest in its
// request.
const QList<int> windowSizes = {16, 22, 24, 32, 48, 64, 128};

QString pngIn(const char* variable, int size) {
    return QStringLiteral("%1/%2x%2/quadrivelmontaxier.png")
        .arg(QString::fromLocal8Bit(std::getenv(variable)))
        .arg(size);
}

// The largest difference in any channel of any pixel, or -1 when the sizes differ.
int largestDifference(QImage a, QImage b) {
    if (a.size() != b.size()) {
        return -1;
    }
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(std::getenv("ICON_COMMITTED") && std::getenv("ICON_RENDERED"),
                 "run through icon_test.sh");
    }

    void offersTheWindowSizes() {
        QList<int> offered;
        for (const QSize& size : calculatorIcon().availableSizes()) {
            QCOMPARE(size.width(), size.height());
            offered << size.width();
        }
        std::sort(offered.begin(), offered.end());
        QCOMPARE(offered, windowSizes);
    }

    void picture_data() {
        QTest::addColumn<int>("size");
        for (int size : windowSizes) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    // The window shows, at each size, the PNG that the menu shows. A pixmap holds its colours
    // premultiplied by alpha, which may round the translucent edge by one step.
    void picture() {
        QFETCH(int, size);
        const QImage menu(pngIn("ICON_COMMITTED", size));
        QVERIFY(!menu.isNull());
        const QImage window = calculatorIcon().pixmap(QSize(size, size)).toImage();
        const int difference = largestDifference(window, menu);
        QVERIFY2(difference >= 0 && difference <= 1,
                 qPrintable(QStringLiteral("differs by %1 from the menu's").arg(difference)));
    }

    // The committed PNGs are what the SVG gives now; after a change to the SVG, scripts/icons.sh
    // renders them again. One step of rounding is allowed for another version of the renderer.
    void renderedFromTheSvg_data() {
        QTest::addColumn<int>("size");
        for (int size : hicolorSizes) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void renderedFromTheSvg() {
        QFETCH(int, size);
        const QImage committed(pngIn("ICON_COMMITTED", size));
        const QImage rendered(pngIn("ICON_RENDERED", size));
        QVERIFY(!committed.isNull() && !rendered.isNull());
        const int difference = largestDifference(committed, rendered);
        QVERIFY2(difference >= 0 && difference <= 1,
                 qPrintable(QStringLiteral("differs by %1 from the SVG").arg(difference)));
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
