// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window and its controls stand: their pixel rectangles as designed for a font 13 pixels
// high with digits 6 pixels wide, and the one factor that scales all of them to the font in use.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <utility>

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

class QLabel;
class QWidget;
class SpeedButton;

// What the layout places, handed in by the window, which owns them.
struct Steuerelemente {
    QWidget* form;
    QLabel* Label1;
    QWidget* StellenwertSpinEdit;
    QWidget* Zahl1Edit;
    QWidget* Zahl2Edit;
    // Each command's button with its rectangle as designed.
    QList<std::pair<SpeedButton*, QRect>> knoepfe;
    QWidget* ErgebnisEdit;
    // Whether the window's width beyond its smallest goes to the three fields; else it is
    // someone else's.
    bool widenFields = true;
};

// Puts every control of the window where the design puts it, scaled by the factor; what the
// window is wider than its smallest size widens the three fields to the right.
void placeControls(const Steuerelemente& form, qreal factor);
