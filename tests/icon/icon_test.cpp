// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: the sizes it offers a window manager, each size against its installed PNG,
// the small sizes on their pixel grid (pure red, nothing smeared, each sign as the eye takes it),
// the scalable picture's division dots apart, and the PNGs against their SVGs rendered afresh.
#include "WindowIcon.h"
#include "ink_parts.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The hicolor theme's sizes, and the 14 pixels of small title bars, which it does not list.
const QList<int> committedSizes = {14, 16, 22, 24, 32, 48, 64, 128, 256};
// What the window may hand to the window manager: X11 never had room for the largest in its
// request.
const QList<int> windowSizes = {14, 16, 22, 24, 32, 48, 64, 128};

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

bool isRed(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 0, 0);
}

// The red of a quarter of the picture, cropped to its bounds.
QImage redIn(const QImage& image, const QRect& area) {
    const auto parts = inkParts(area, [&](int x, int y) { return isRed(image, x, y); });
    QRect box;
    for (const QRect& part : parts) {
        box |= part;
    }
    QImage mask(box.size(), QImage::Format_Mono);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            mask.setPixel(x, y, isRed(image, box.left() + x, box.top() + y) ? 1 : 0);
        }
    }
    return mask;
}

// How much of a pixel the red covers where the scalable icon's sign is blended into the grey of
// the tile: the grey has red and green alike, pure red none of its green.
double redCover(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return std::max(0, qRed(pixel) - qGreen(pixel)) / 255.0;
}

// The strongest red of a row between two columns.
double strongest(const QImage& image, int y, int left, int right) {
    double most = 0;
    for (int x = left; x < right; ++x) {
        most = std::max(most, redCover(image, x, y));
    }
    return most;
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

    // The sizes a title bar, a menu or a task bar shows are drawn for their own pixels: the red
    // of the signs is pure red and nothing is smeared into the tile, and in each quarter of the
    // icon its own sign, as the buttons carry them: plus, minus, times, and a division sign of
    // three parts, the dots above and below the bar. That is what the window offers.
    void smallSizesOnThePixelGrid_data() {
        QTest::addColumn<int>("size");
        for (int size : {14, 16, 22, 24, 32}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void smallSizesOnThePixelGrid() {
        QFETCH(int, size);
        const QImage icon = calculatorIcon()
                                .pixmap(QSize(size, size))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 255 &&
                             (pixel == qRgb(255, 0, 0) ||
                              (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))),
                         qPrintable(QStringLiteral("smeared at %1, %2: %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor::fromRgba(pixel).name(QColor::HexArgb))));
            }
        }
        const int half = size / 2;
        // Plus, minus, times, divided by: top left, top right, bottom left, bottom right.
        const std::array<std::pair<QRect, int>, 4> quarters = {{
            {QRect(0, 0, half, half), 1},
            {QRect(half, 0, size - half, half), 1},
            {QRect(0, half, half, size - half), 1},
            {QRect(half, half, size - half, size - half), 3},
        }};
        std::vector<QImage> signs;
        for (const auto& [quarter, parts] : quarters) {
            const auto found = inkParts(quarter, [&](int x, int y) { return isRed(icon, x, y); });
            QCOMPARE(int(found.size()), parts);
            const QImage sign = redIn(icon, quarter);
            for (const QImage& other : signs) {
                QVERIFY2(sign != other, "two quarters show the same sign");
            }
            signs.push_back(sign);
        }
        // The plus sign's stem crosses its bar; the times sign has no stem, only diagonals.
        auto column = [](const QImage& mask, int x) {
            int red = 0;
            for (int y = 0; y < mask.height(); ++y) {
                red += mask.pixelIndex(x, y);
            }
            return red;
        };
        const QImage& plus = signs[0];
        const QImage& mal = signs[2];
        QCOMPARE(column(plus, plus.width() / 2), plus.height());
        QVERIFY(column(mal, mal.width() / 2) < mal.height());
        QVERIFY(column(mal, 0) > 1);
        // The minus sign is a bar alone.
        QVERIFY(signs[1].height() < signs[1].width() / 2);
    }

    // The scalable icon, as a desktop renders it at a size without a PNG of its own, keeps the
    // division sign's dots apart from its bar: down each of its middle columns the red rises to
    // a dot, falls to at most half of that and of the bar, rises to the bar, and the same below.
    // With the dots on the buttons' grid, three quarters of a unit from the bar, the sign smeared
    // into a plus at 14, 18 and 20 pixels.
    void scalableDivisionDotsStandApart_data() {
        QTest::addColumn<int>("size");
        for (int size = 14; size <= 32; ++size) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void scalableDivisionDotsStandApart() {
        QFETCH(int, size);
        const QImage icon =
            QImage(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("ICON_SCALABLE")).arg(size))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        // In the tile's 32 units: the bar lies from 22.875 to 25.125 down, the dots in the
        // middle third of the quarter across, from 21.33 to 26.67.
        auto pixel = [&](double unit) { return unit * size / 32; };
        const int left = int(std::floor(pixel(16 + 16 / 3.0)));
        const int right = int(std::ceil(pixel(32 - 16 / 3.0)));
        std::vector<double> middle;
        for (int y = 0; y < size; ++y) {
            middle.push_back(strongest(icon, y, left, right));
        }
        const auto barTop = std::size_t(std::floor(pixel(22.875)));
        const auto barBottom = std::size_t(std::ceil(pixel(25.125))) - 1;
        const double barPeak = *std::max_element(middle.begin() + std::ptrdiff_t(barTop),
                                                 middle.begin() + std::ptrdiff_t(barBottom) + 1);
        auto profile = [&] {
            QString text;
            for (double value : middle) {
                text += QStringLiteral(" %1").arg(int(std::lround(value * 100)));
            }
            return text;
        };
        // Above the bar and below it, towards the bar.
        for (const bool above : {true, false}) {
            const std::size_t barEdge = above ? barTop : barBottom;
            // Up to the quarter's edge, the tile's middle or its border.
            const auto quarterTop = std::size_t(std::ceil(pixel(16)));
            const std::size_t rows = above ? barEdge - quarterTop : middle.size() - 1 - barEdge;
            auto at = [&](std::size_t away) {
                return middle[above ? barEdge - away : barEdge + away];
            };
            // From the bar outwards: the lowest red so far, and the strongest beyond it.
            double valley = at(0);
            double dot = 0;
            bool apart = false;
            for (std::size_t away = 1; away <= rows && !apart; ++away) {
                const double red = at(away);
                if (red < valley && dot == 0) {
                    valley = red;
                } else if (red > valley) {
                    dot = std::max(dot, red);
                }
                apart = dot >= 0.5 && 2 * valley <= dot && 2 * valley <= barPeak;
            }
            QVERIFY2(apart, qPrintable(QStringLiteral("%1 the bar, red down the middle:%2")
                                           .arg(above ? "above" : "below", profile())));
        }
    }

    // The committed PNGs are what the SVG gives now; after a change to the SVG, scripts/icons.sh
    // renders them again. One step of rounding is allowed for another version of the renderer.
    void renderedFromTheSvg_data() {
        QTest::addColumn<int>("size");
        for (int size : committedSizes) {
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
