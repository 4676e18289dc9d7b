// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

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

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double leastContrast(const QColor& colour, const QList<QColor>& shown) {
    double least = 21;
    for (const QColor& other : shown) {
        least = std::min(least, contrastRatio(colour, other));
    }
    return least;
}

QColor standingOut(const QList<QColor>& shown, const QColor& preferred) {
    if (leastContrast(preferred, shown) >= minimumContrast) {
        return preferred;
    }
    return leastContrast(Qt::black, shown) >= leastContrast(Qt::white, shown) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}
