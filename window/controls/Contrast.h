// SPDX-License-Identifier: GPL-3.0-or-later
// How much a mark stands out from what it is painted on, as the web's accessibility guidelines
// measure it, and the colour of an edge for a mark that stands out too little.
#pragma once

#include <QColor>
#include <QList>

// What the guidelines ask of graphics that carry meaning, such as a sign or a frame.
inline constexpr double minimumContrast = 3.0;

// The contrast ratio of two colours as the guidelines define it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The smallest ratio of colour to any of these; 21 when there are none.
double leastContrast(const QColor& colour, const QList<QColor>& shown);

// A colour that stands out from every one of these: preferred where it does by the minimum, else
// black or white, whichever stands out more.
QColor standingOut(const QList<QColor>& shown, const QColor& preferred);
