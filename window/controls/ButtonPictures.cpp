// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include <QColor>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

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
    if (2 * pixel + 1 > pixels) {
        return last - cellOf(pixels - 1 - pixel, pixels);
    }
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

// Numbers the sign's separate parts (the division sign has three): each pixel of the sign gets
// its part's number from 1, every other pixel 0.
std::vector<int> signParts(const std::vector<bool>& sign, int pixels) {
    std::vector<int> parts(sign.size(), 0);
    int count = 0;
    for (std::size_t start = 0; start < sign.size(); ++start) {
        if (!sign[start] || parts[start] != 0) {
            continue;
        }
        parts[start] = ++count;
        std::vector<std::size_t> open{start};
        while (!open.empty()) {
            const std::size_t at = open.back();
            open.pop_back();
            const int x = int(at % std::size_t(pixels));
            const int y = int(at / std::size_t(pixels));
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int u = x + dx;
                const int v = y + dy;
                if (u < 0 || v < 0 || u >= pixels || v >= pixels) {
                    continue;
                }
                const std::size_t next = std::size_t(v) * std::size_t(pixels) + std::size_t(u);
                if (sign[next] && parts[next] == 0) {
                    parts[next] = count;
                    open.push_back(next);
                }
            }
        }
    }
    return parts;
}

// Whether an empty pixel lies in a gap of the sign: two different parts of it above and below,
// or left and right. An outline there would fill the gap, and the division sign would read as a
// plus; the gap shows the button face instead.
bool betweenParts(const std::vector<int>& parts, int pixels, int x, int y) {
    auto part = [&](int u, int v) {
        return parts[std::size_t(v) * std::size_t(pixels) + std::size_t(u)];
    };
    auto firstPart = [&](int dx, int dy) {
        for (int u = x + dx, v = y + dy; u >= 0 && v >= 0 && u < pixels && v < pixels;
             u += dx, v += dy) {
            if (part(u, v) != 0) {
                return part(u, v);
            }
        }
        return 0;
    };
    auto apart = [](int a, int b) { return a != 0 && b != 0 && a != b; };
    return apart(firstPart(0, -1), firstPart(0, 1)) || apart(firstPart(-1, 0), firstPart(1, 0));
}

} // namespace

bool imZeichen(Rechenzeichen zeichen, int x, int y) {
    if (x < 0 || y < 0 || x > last || y > last) {
        return false;
    }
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
    const int offset = int(std::lround(pixels / double(buttonPictureSize)));
    std::vector<bool> sign(std::size_t(pixels) * std::size_t(pixels), false);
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
    if (contrastRatio(signColour, face) >= minimumContrast) {
        return image;
    }
    const QColor outline =
        outlineColour(face, palette.color(QPalette::Active, QPalette::ButtonText));
    const std::vector<int> parts = signParts(sign, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            if (inSign(x, y) || betweenParts(parts, pixels, x, y)) {
                continue;
            }
            bool near = false;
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

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
