// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window and its controls stand: their pixel rectangles as designed for a font 13 pixels
// high with digits 6 pixels wide, and the one factor that scales all of them to the font in use.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QFont;

inline constexpr int designTextHeight = 13;
inline constexpr int designDigitWidth = 6;

// The window's place on the screen stays; everything measured in the window scales.
inline constexpr QPoint designPosition(189, 114);
inline constexpr QSize designOuterSize(227, 276);

namespace entwurf {
inline constexpr QRect Label1(16, 16, 55, 13);
inline constexpr QRect StellenwertSpinEdit(80, 12, 49, 22);
inline constexpr QRect Zahl1Edit(40, 56, 121, 21);
inline constexpr QRect Zahl2Edit(40, 96, 121, 21);
inline constexpr QRect PlusSpeedButton(40, 136, 23, 22);
inline constexpr QRect MinusSpeedButton(72, 136, 23, 22);
inline constexpr QRect MalSpeedButton(104, 136, 23, 22);
inline constexpr QRect DurchSpeedButton(136, 136, 23, 22);
inline constexpr QRect ErgebnisEdit(40, 184, 121, 21);
} // namespace entwurf

// The font's text height over the design's 13 pixels, or more where the font's digits are wider
// for their height than the design's, so that an operand field still holds about 20 digits.
// Exactly 1 for a font 13 pixels high with digits at most 6 pixels wide. Kept within 1/2 and 8,
// so that a broken font's metrics give neither a window of nothing nor one of gigapixels.
inline constexpr qreal smallestFactor = 0.5;
inline constexpr qreal largestFactor = 8;
qreal layoutFactor(const QFont& font);

int scaled(int pixels, qreal factor);
QSize scaled(QSize size, qreal factor);
QRect scaled(QRect rect, qreal factor);

class QWidget;

// A control of the window and its rectangle as designed. A field grows to the right with the
// window's width; a picture button gets its picture scaled; a caption (a label with a buddy) is
// never cut, and starts further left rather than running into its buddy.
struct Platz {
    QWidget* control;
    QRect entwurf;
    bool waechst = false;
};

// Puts every control where the design puts it, scaled by the factor. What the window is wider
// than its smallest size widens the growing fields, unless widenFields is false: then that width
// is someone else's.
void placeControls(QWidget* form, const QList<Platz>& plaetze, bool widenFields, qreal factor);
