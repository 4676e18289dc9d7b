// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Draws the operation signs as pixels at any size and packs them into an icon. Each pixel of the
// sign's area is mapped back to a grid cell, and imZeichen() decides whether that cell is red. The
// sign is also kept as a mask, from which an outline is grown when red stands out too little
// against the palette's button face. The contrast functions serve both that decision and the
// choice of outline colour.
constexpr int centre = signCells / 2;
constexpr int last = signCells - 1;
// What the web's accessibility guidelines ask of graphics that carry meaning.
constexpr double minimumContrast = 3.0;
const QColor signColour(255, 0, 0);

bool onBar(int position) {
    return std::abs(position - centre) <= 1;
}

// The cell a pixel of a side of the given pixels falls in, mirrored about the middle so that the
// scaled sign is as symmetric as its grid.
int cellOf(int pixel, int pixels) {
    // A pixel past the middle takes the mirrored cell of its counterpart, which lies before the
    // middle, so the recursion goes one level deep.
    if (2 * pixel + 1 > pixels) {
        return last - cellOf(pixels - 1 - pixel, pixels);
    }
    // Samples at the pixel's centre in whole numbers; with as many pixels as cells, pixel 3 gives
    // cell 3.
    return (2 * pixel + 1) * signCells / (2 * pixels);
}

double luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

QColor outlineColour(const QColor& face, const QColor& text) {
    if (contrastRatio(text, face) >= minimumContrast) {
        return text;
    }
    // Black or white always reaches 4.5 against one of them.
    return contrastRatio(Qt::black, face) >= contrastRatio(Qt::white, face) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

} // namespace

bool imZeichen(Rechenzeichen zeichen, int x, int y) {
    if (x < 0 || y < 0 || x > last || y > last) {
        return false;
    }
    // The middle three rows belong to all four signs: minus is this bar alone, and mal is the bar
    // with both diagonals.
    if (onBar(y)) {
        return true;
    }
    switch (zeichen) {
    case Rechenzeichen::plus:
        return onBar(x);
    case Rechenzeichen::minus:
        return false;
    case Rechenzeichen::mal:
        // Three cells thick along each axis, so both diagonals have the same centre line.
        return std::abs(x - y) <= 1 || std::abs(x + y - last) <= 1;
    case Rechenzeichen::durch:
        // The dots are three cells square, centred two cells in from the top and bottom edges.
        return onBar(x) && (std::abs(y - 2) <= 1 || std::abs(y - (last - 2)) <= 1);
    }
    return false;
}

QImage drawButtonPicture(Rechenzeichen zeichen, int pixels, int outlinePixels,
                         const QPalette& palette) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The sign keeps its share of the picture and its place one cell in from the top left.
    const int signPixels =
        std::max(1, int(std::lround(pixels * double(signCells) / buttonPictureSize)));
    // Rounded, not cut off: 16 pixels give an offset of 1, 24 give 2.
    const int offset = int(std::lround(pixels / double(buttonPictureSize)));
    std::vector<bool> sign(std::size_t(pixels) * std::size_t(pixels), false);
    // Places outside the picture count as empty, so the outline search below may reach past the
    // edges.
    auto inSign = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < pixels && y < pixels &&
               sign[std::size_t(y) * std::size_t(pixels) + std::size_t(x)];
    };
    for (int v = 0; v < signPixels && offset + v < pixels; ++v) {
        for (int u = 0; u < signPixels && offset + u < pixels; ++u) {
            if (imZeichen(zeichen, cellOf(u, signPixels), cellOf(v, signPixels))) {
                sign[std::size_t(offset + v) * std::size_t(pixels) + std::size_t(offset + u)] =
                    true;
                image.setPixelColor(offset + u, offset + v, signColour);
            }
        }
    }

    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    // Against white, red reaches about 4.0 and needs no outline; against a grey of 192 it reaches
    // only about 2.2 and gets one.
    if (contrastRatio(signColour, face) >= minimumContrast) {
        return image;
    }
    const QColor outline =
        outlineColour(face, palette.color(QPalette::Active, QPalette::ButtonText));
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            if (inSign(x, y)) {
                continue;
            }
            bool near = false;
            // Searches a square around the pixel, so corners are outlined too. It reads the mask,
            // not the image; otherwise outline pixels already painted would spread the outline
            // further.
            for (int dy = -outlinePixels; dy <= outlinePixels && !near; ++dy) {
                for (int dx = -outlinePixels; dx <= outlinePixels && !near; ++dx) {
                    near = inSign(x + dx, y + dy);
                }
            }
            if (near) {
                image.setPixelColor(x, y, outline);
            }
        }
    }
    return image;
}

QIcon buttonPicture(Rechenzeichen zeichen, int size, const QPalette& palette) {
    QIcon icon;
    // The outline grows with the scale and stays one logical pixel wide: size 16 at scale 3 gives
    // 48 pixels with an outline of 3.
    for (int scale = 1; scale <= 4; ++scale) {
        QPixmap pixmap =
            QPixmap::fromImage(drawButtonPicture(zeichen, size * scale, scale, palette));
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; the ratio
    // runs from 1 to 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
