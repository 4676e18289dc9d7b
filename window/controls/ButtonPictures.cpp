// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include <QColor>
#include <QImage>
#include <QList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// x to the power 2.4, for x from 0 to 1: x squared times the fifth root of x squared, the root
// found by Newton's method from above, where each step comes closer, until a step gains nothing.
// std::pow would say it in a word, but its tables in libm, paged in for the few colours of the
// start, stayed resident for the whole run: a quarter of a MiB.
double powerTwoPointFour(double x) {
    const double square = x * x;
    double root = std::sqrt(std::sqrt(x)); // x^(1/4) is at least x^(2/5) where x <= 1
    while (root > 0) {
        const double fourth = (root * root) * (root * root);
        const double next = root - (root * fourth - square) / (5 * fourth);
        if (!(next < root)) {
            break;
        }
        root = next;
    }
    return square * root;
}

double luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : powerTwoPointFour((value + 0.055) / 1.055);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double leastContrast(const QColor& colour, const QList<QColor>& face) {
    double least = 21;
    for (const QColor& shown : face) {
        least = std::min(least, contrastRatio(colour, shown));
    }
    return least;
}

QColor edgeColour(const ButtonFace& face) {
    if (leastContrast(face.text, face.colours) >= minimumContrast) {
        return face.text;
    }
    return leastContrast(Qt::black, face.colours) >= leastContrast(Qt::white, face.colours)
               ? QColor(Qt::black)
               : QColor(Qt::white);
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

QImage drawButtonPicture(Rechenzeichen zeichen, int pixels, const ButtonFace& face) {
    // The sign keeps its share of the picture and its place one cell in from the top left.
    const int signPixels =
        std::max(1, int(std::lround(pixels * double(signCells) / buttonPictureSize)));
    const int offset = int(std::lround(pixels / double(buttonPictureSize)));
    const int edge = std::max(1, pixels / buttonPictureSize);
    const bool edged =
        !face.colours.isEmpty() && leastContrast(signColour, face.colours) < minimumContrast;
    std::vector<bool> sign(std::size_t(pixels) * std::size_t(pixels), false);
    auto at = [&](int x, int y) { return std::size_t(y) * std::size_t(pixels) + std::size_t(x); };
    auto inSign = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < pixels && y < pixels && sign[at(x, y)];
    };
    // The grid's cell of each of the sign's pixels; pixels outside the sign get a cell off it.
    auto cell = [&](int pixel) {
        const int inside = pixel - offset;
        return inside >= 0 && inside < signPixels ? cellOf(inside, signPixels) : -1;
    };
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            sign[at(x, y)] = imZeichen(zeichen, cell(x), cell(y));
        }
    }
    if (edged && zeichen == Rechenzeichen::durch) {
        // Edge, face and edge between a dot and the bar: the dots move out and grow no higher
        // than they are wide.
        int barTop = offset;
        while (barTop < pixels && !onBar(cell(barTop))) {
            ++barTop;
        }
        int stemWidth = 0;
        for (int x = 0; x < pixels; ++x) {
            stemWidth += onBar(cell(x)) ? 1 : 0;
        }
        const int gap = 3 * edge;
        const int dotBottom = barTop - gap; // one past the dot
        const int dotHeight = std::max(1, std::min(stemWidth, dotBottom - offset));
        const int mirror = 2 * offset + signPixels - 1;
        for (int y = 0; y < pixels; ++y) {
            if (onBar(cell(y))) {
                continue;
            }
            const int upper = y <= mirror - y ? y : mirror - y;
            const bool dotRow = upper >= dotBottom - dotHeight && upper < dotBottom;
            for (int x = 0; x < pixels; ++x) {
                sign[at(x, y)] = dotRow && onBar(cell(x));
            }
        }
    }

    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QColor outside = edgeColour(face);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            if (inSign(x, y)) {
                image.setPixelColor(x, y, signColour);
                continue;
            }
            if (!edged) {
                continue;
            }
            bool near = false;
            for (int dy = -edge; dy <= edge && !near; ++dy) {
                for (int dx = -edge; dx <= edge && !near; ++dx) {
                    near = inSign(x + dx, y + dy);
                }
            }
            if (near) {
                image.setPixelColor(x, y, outside);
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
