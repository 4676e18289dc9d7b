// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a button picture off its drawn pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>

inline bool isSignRed(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixel(x, y) == qRgb(255, 0, 0);
}

// A pixel that is not red itself but has red above and below it in its column: a gap of the sign,
// such as the rows between the division sign's dots and its bar.
inline bool inGap(const QImage& image, int x, int y) {
    if (isSignRed(image, x, y)) {
        return false;
    }
    bool above = false;
    for (int v = y - 1; v >= 0 && !above; --v) {
        above = isSignRed(image, x, v);
    }
    bool below = false;
    for (int v = y + 1; v < image.height() && !below; ++v) {
        below = isSignRed(image, x, v);
    }
    return above && below;
}

// The picture as it shows on a button of the given face.
inline QImage onFace(const QImage& picture, const QColor& face) {
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(face);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                shown.setPixel(x, y, pixel);
            }
        }
    }
    return shown;
}
