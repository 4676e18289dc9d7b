// SPDX-License-Identifier: GPL-3.0-or-later
// The four picture buttons of the real window as the desktop's style paints them, on the scheme
// the desktop gives and at the screen's scale (picture_test.sh runs this under several of each)
// and on dark and high-contrast palettes over it, each button painted at the screen's pixels
// once with its picture and once without. What differs between the two is the sign's ink, its red
// and any edge; the rest is the face as the style paints it. The ink is read as a person sees it:
// how many separate parts it has, whether it stays close around the red, and how much it stands out
// from the face where the two meet, and which sign its strokes make.
#include "ButtonPictures.h"
#include "Contrast.h"
#include "Edit.h"
#include "form_fixture.h"
#include "ink_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QRgba64>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Painted {
    QImage shown;          // the button with its picture
    std::vector<bool> ink; // where it differs from the button without
    int width = 0;
    int height = 0;
    bool inkAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    bool redAt(int x, int y) const { return inkAt(x, y) && shown.pixel(x, y) == qRgb(255, 0, 0); }
};

QImage rendered(QAbstractButton* button) {
    const qreal scale = button->devicePixelRatioF();
    QImage image(button->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(button->palette().color(QPalette::Button));
    button->render(&image);
    return image;
}

// What shown has that without has not.
Painted compared(const QImage& shown, const QImage& face) {
    Painted painted;
    painted.shown = shown;
    painted.width = face.width();
    painted.height = face.height();
    painted.ink.resize(std::size_t(face.width()) * std::size_t(face.height()));
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            painted.ink[std::size_t(y) * std::size_t(face.width()) + std::size_t(x)] =
                painted.shown.pixel(x, y) != face.pixel(x, y);
        }
    }
    return painted;
}

// The button with its picture against the button without, held down or not.
Painted paint(QAbstractButton* button, bool down) {
    button->setDown(down);
    const QImage shown = rendered(button);
    const QIcon picture = button->icon();
    button->setIcon(QIcon());
    const QImage face = rendered(button);
    button->setIcon(picture);
    button->setDown(false);
    return compared(shown, face);
}

// A part of the window as it shows, at the screen's pixels, the window's background included.
QImage renderedPart(QWidget* window, const QRect& part) {
    const qreal scale = window->devicePixelRatioF();
    QImage image(part.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    window->render(&image, QPoint(), QRegion(part));
    return image;
}

// Where ink meets what is not ink, the first place it stands out by less than 3:1, as the web's
// accessibility guidelines ask of graphics that carry meaning; meetings counts the places.
QString faintMeeting(const Painted& painted, int& meetings) {
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < painted.width; ++x) {
            if (!painted.inkAt(x, y)) {
                continue;
            }
            const QColor ink(painted.shown.pixel(x, y));
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (painted.inkAt(x + dx, y + dy) || !painted.shown.valid(x + dx, y + dy)) {
                    continue;
                }
                ++meetings;
                const QColor beside(painted.shown.pixel(x + dx, y + dy));
                const double ratio = contrastRatio(ink, beside);
                if (ratio < 3.0) {
                    return QStringLiteral("%1:1 at %2, %3 (%4 beside %5)")
                        .arg(ratio, 0, 'f', 2)
                        .arg(x)
                        .arg(y)
                        .arg(ink.name(), beside.name());
                }
            }
        }
    }
    return {};
}

struct Sign {
    const char* button;
    int parts;
    const char* shape; // as shapeOf() names it
};

constexpr Sign signs[] = {{"PlusSpeedButton", 1, "plus"},
                          {"MinusSpeedButton", 1, "minus"},
                          {"MalSpeedButton", 1, "times"},
                          {"DurchSpeedButton", 3, "division"}};

// The sign a person reads in the red of a picture, by the strokes it is made of: a plus has a
// vertical stroke through the middle and no diagonals, a minus is a flat bar with no vertical
// stroke, a times sign has both diagonals and no vertical stroke, a division sign is three parts.
// Anything else is "no sign".
template <typename Red> QString shapeOf(const std::vector<QRect>& parts, Red red) {
    if (parts.size() == 3) {
        return QStringLiteral("division");
    }
    if (parts.size() != 1) {
        return QStringLiteral("no sign");
    }
    const QRect box = parts.front();
    const bool flat = 2 * box.height() < box.width();
    int longestDown = 0; // the middle column's red, top to bottom
    for (int y = box.top(); y <= box.bottom(); ++y) {
        longestDown += red(box.center().x(), y) ? 1 : 0;
    }
    const bool vertical = !flat && 5 * longestDown >= 4 * box.height();
    // Points along each diagonal, a tenth of the way in from each corner and between.
    bool diagonals = !flat;
    for (int step = 1; step <= 9 && diagonals; ++step) {
        const int x = box.left() + int(std::lround(step * (box.width() - 1) / 10.0));
        const int y = box.top() + int(std::lround(step * (box.height() - 1) / 10.0));
        diagonals = red(x, y) && red(box.right() - (x - box.left()), y);
    }
    if (flat) {
        return QStringLiteral("minus");
    }
    if (vertical && !diagonals) {
        return QStringLiteral("plus");
    }
    if (diagonals && !vertical) {
        return QStringLiteral("times");
    }
    return QStringLiteral("no sign");
}

// Palettes over the desktop's: a dark one and the two high-contrast ones.
std::optional<QPalette> paletteNamed(const QString& name) {
    auto made = [](QColor face, QColor text) {
        QPalette palette(face);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        return palette;
    };
    if (name == u"dark") {
        return made(QColor(0x35, 0x35, 0x35), Qt::white);
    }
    if (name == u"high contrast, black") {
        return made(Qt::black, Qt::white);
    }
    if (name == u"high contrast, white") {
        return made(Qt::white, Qt::black);
    }
    return std::nullopt;
}

double meanLightness(const QImage& image, const Painted& painted) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < painted.width; ++x) {
            if (!painted.inkAt(x, y)) {
                sum += QColor(image.pixel(x, y)).lightnessF();
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;
    QPalette desktopPalette;

  private slots:
    void initTestCase() { desktopPalette = QApplication::palette(); }

    void cleanup() {
        fixture.stop();
        QApplication::setPalette(desktopPalette);
    }

    // Every grey QColor can hold against black, whose luminance is 0, against the guidelines'
    // formula; and colours as they are published.
    void contrastAsTheGuidelinesDefineIt() {
        for (int level = 0; level <= 0xffff; ++level) {
            // As QColor gives it, in float.
            const double value = float(level) / 65535.0F;
            const double linear =
                value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            const double luminance = 0.2126 * linear + 0.7152 * linear + 0.0722 * linear;
            const double expected = (luminance + 0.05) / 0.05;
            const QColor grey =
                QColor::fromRgba64(QRgba64::fromRgba64(level, level, level, 0xffff));
            const double ratio = contrastRatio(grey, Qt::black);
            QVERIFY2(std::abs(ratio - expected) <= 1e-14 * expected,
                     qPrintable(QStringLiteral("level %1: %2, not %3")
                                    .arg(level)
                                    .arg(ratio, 0, 'g', 17)
                                    .arg(expected, 0, 'g', 17)));
        }
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::red, Qt::red), 1.0);
        QCOMPARE(QString::number(contrastRatio(Qt::red, Qt::white), 'f', 2),
                 QStringLiteral("4.00"));
        QCOMPARE(QString::number(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 'f', 2),
                 QStringLiteral("4.54"));
    }

    // Raised, and held down as a click or a command's key shows it for a moment.
    void signsKeepTheirShape_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("pressed");
        for (const char* palette :
             {"desktop", "dark", "high contrast, black", "high contrast, white"}) {
            QTest::addRow("%s", palette) << QString::fromLatin1(palette) << false;
            QTest::addRow("%s, pressed", palette) << QString::fromLatin1(palette) << true;
        }
    }

    void signsKeepTheirShape() {
        QFETCH(QString, palette);
        QFETCH(bool, pressed);
        if (const auto over = paletteNamed(palette)) {
            QApplication::setPalette(*over);
        }
        QVERIFY(fixture.start());
        for (const Sign& sign : signs) {
            auto* button = fixture.control<QAbstractButton>(QString::fromLatin1(sign.button));
            const qreal scale = button->devicePixelRatioF();
            const Painted painted = paint(button, pressed);
            const QString where = QStringLiteral("%1%2, %3 px picture")
                                      .arg(sign.button, pressed ? ", pressed" : "")
                                      .arg(int(std::lround(button->iconSize().width() * scale)));

            // The desktop's scheme is the one picture_test.sh asked for, not a fallback.
            const QByteArray expected = qgetenv("PICTURE_FACE");
            if (palette == u"desktop" && !expected.isEmpty()) {
                const double lightness = meanLightness(painted.shown, painted);
                QVERIFY2(expected == "dark" ? lightness < 0.4 : lightness > 0.6,
                         qPrintable(QStringLiteral("face lightness %1, expected %2")
                                        .arg(lightness)
                                        .arg(QString::fromLatin1(expected))));
            }

            const QRect area(0, 0, painted.width, painted.height);
            const auto ink = inkParts(area, [&](int x, int y) { return painted.inkAt(x, y); });
            const auto red = inkParts(area, [&](int x, int y) { return painted.redAt(x, y); });
            QVERIFY2(int(ink.size()) == sign.parts,
                     qPrintable(QStringLiteral("%1: %2 parts of ink").arg(where).arg(ink.size())));
            QVERIFY2(red.size() == ink.size(),
                     qPrintable(QStringLiteral("%1: %2 parts of red").arg(where).arg(red.size())));
            const QString shape = shapeOf(red, [&](int x, int y) { return painted.redAt(x, y); });
            QVERIFY2(shape == QLatin1String(sign.shape),
                     qPrintable(QStringLiteral("%1: reads as %2").arg(where, shape)));
            if (sign.parts == 3) {
                // A dot above the bar and one below it, each much narrower than the bar.
                std::vector<QRect> ordered = ink;
                std::sort(ordered.begin(), ordered.end(),
                          [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
                QVERIFY2(ordered[0].bottom() < ordered[1].top() &&
                             ordered[1].bottom() < ordered[2].top(),
                         qPrintable(where));
                QVERIFY2(2 * ordered[0].width() < ordered[1].width() &&
                             2 * ordered[2].width() < ordered[1].width(),
                         qPrintable(where));
            }

            // The ink keeps close around the red, so it has the red's shape: no more than an
            // edge of a sixteenth of the picture, the face between the arms and in the gaps.
            const int edge =
                std::max(1, int(std::ceil(button->iconSize().width() * scale / buttonPictureSize)));
            for (int y = 0; y < painted.height; ++y) {
                for (int x = 0; x < painted.width; ++x) {
                    if (!painted.inkAt(x, y)) {
                        continue;
                    }
                    bool nearRed = false;
                    for (int dy = -edge; dy <= edge && !nearRed; ++dy) {
                        for (int dx = -edge; dx <= edge && !nearRed; ++dx) {
                            nearRed = painted.redAt(x + dx, y + dy);
                        }
                    }
                    QVERIFY2(nearRed, qPrintable(QStringLiteral("%1: ink at %2, %3 far from red")
                                                     .arg(where)
                                                     .arg(x)
                                                     .arg(y)));
                }
            }
            const QString saved = qEnvironmentVariable("PICTURE_SAVE");
            if (!saved.isEmpty()) {
                QDir().mkpath(saved);
                painted.shown.save(QStringLiteral("%1/%2%3 %4 %5.png")
                                       .arg(saved, palette, pressed ? " pressed" : "",
                                            QString::number(scale), sign.button));
            }
            // Where ink meets the face, it stands out by 3:1.
            int meetings = 0;
            const QString faint = faintMeeting(painted, meetings);
            QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(where, faint)));
            QVERIFY(meetings > 0);
        }
    }

    // The red frame of a failed check, on the field with the focus and on the other, stands out
    // by 3:1 from what it is painted beside: the window around the field and the field's own
    // frame and ground within it, whatever the scheme.
    void failureFrameStandsOut_data() {
        QTest::addColumn<QString>("palette");
        for (const char* palette :
             {"desktop", "dark", "high contrast, black", "high contrast, white"}) {
            QTest::newRow(palette) << QString::fromLatin1(palette);
        }
    }

    void failureFrameStandsOut() {
        QFETCH(QString, palette);
        if (const auto over = paletteNamed(palette)) {
            QApplication::setPalette(*over);
        }
        QVERIFY(fixture.start());
        QWidget* window = fixture.form.get();
        auto* first = fixture.control<Edit>(QStringLiteral("Zahl1Edit"));
        auto* second = fixture.control<Edit>(QStringLiteral("Zahl2Edit"));
        // Base 8, so both fields fail the check.
        for (Edit* field : {second, first}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("9"));
        }
        QTest::mouseClick(fixture.control<QAbstractButton>(QStringLiteral("PlusSpeedButton")),
                          Qt::LeftButton);
        for (Edit* field : {first, second}) {
            QVERIFY(field->isMarked());
            const QString where =
                QStringLiteral("%1%2, scale %3")
                    .arg(field->objectName(), field->hasFocus() ? QStringLiteral(", focused") : "")
                    .arg(window->devicePixelRatioF());
            // The field with the window a few pixels round it, marked and not, no event between.
            const QRect part(field->mapTo(window, QPoint(-4, -4)), field->size() + QSize(8, 8));
            const QImage marked = renderedPart(window, part);
            field->clearMark();
            const Painted painted = compared(marked, renderedPart(window, part));
            // Red on each side, in the middle of it.
            const int middleX = painted.width / 2;
            const int middleY = painted.height / 2;
            auto redAlong = [&](auto at, int length) {
                for (int step = 0; step < length; ++step) {
                    if (at(step)) {
                        return true;
                    }
                }
                return false;
            };
            QVERIFY2(
                redAlong([&](int y) { return painted.redAt(middleX, y); }, middleY) &&
                    redAlong([&](int y) { return painted.redAt(middleX, painted.height - 1 - y); },
                             middleY) &&
                    redAlong([&](int x) { return painted.redAt(x, middleY); }, middleX) &&
                    redAlong([&](int x) { return painted.redAt(painted.width - 1 - x, middleY); },
                             middleX),
                qPrintable(where));
            const QString saved = qEnvironmentVariable("PICTURE_SAVE");
            if (!saved.isEmpty()) {
                QDir().mkpath(saved);
                marked.save(QStringLiteral("%1/%2 frame %3.png").arg(saved, palette, where));
            }
            int meetings = 0;
            const QString faint = faintMeeting(painted, meetings);
            QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(where, faint)));
            QVERIFY(meetings > 0);
        }
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
