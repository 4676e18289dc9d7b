// SPDX-License-Identifier: GPL-3.0-or-later
// The red signs on the four operation buttons: about 13 pixels wide in a 16-pixel picture, centred
// on a bar three pixels high, at any size and for any button face.
#pragma once

class QColor;
class QImage;
class QPalette;

// The picture's side as designed, in pixels; the layout scales it with the window.
inline constexpr int buttonPictureSize = 16;
// The sign's own grid: 13 by 13 cells, centred on cell 6, one cell in from the picture's top left.
inline constexpr int signCells = 13;

enum class Rechenzeichen { plus, minus, mal, durch };

// Whether cell (x, y) of the sign's grid belongs to the sign. Every sign is its own mirror image
// left to right and top to bottom.
bool imZeichen(Rechenzeichen zeichen, int x, int y);

// The sign on a transparent square of the given pixels, for a button of the palette's face: red,
// and where red stands out too little from that face, outlined thinly in a colour that does,
// around the sign but never into a gap between two of its parts. outlinePixels is the outline's
// width.
QImage drawButtonPicture(Rechenzeichen zeichen, int pixels, int outlinePixels,
                         const QPalette& palette);

// The contrast ratio of two colours as the web's accessibility guidelines define it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
