// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include "Contrast.h"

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
    const QColor outside = standingOut(face.colours, face.text);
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
