// SPDX-License-Identifier: GPL-3.0-or-later
// The red signs on the four operation buttons: about 13 pixels wide in a 16-pixel picture, centred
// on a bar three pixels high, at any size and for any button face.
#pragma once

#include "ButtonFace.h"

class QColor;
class QImage;

// The picture's side as designed, in pixels; the layout scales it with the window.
inline constexpr int buttonPictureSize = 16;
// The sign's own grid: 13 by 13 cells, centred on cell 6, one cell in from the picture's top left.
inline constexpr int signCells = 13;

enum class Rechenzeichen { plus, minus, mal, durch };

// Whether cell (x, y) of the sign's grid belongs to the sign. Every sign is its own mirror image
// left to right and top to bottom.
bool imZeichen(Rechenzeichen zeichen, int x, int y);

// The sign on a transparent square of the given pixels, for a button of the given face: red,
// and where red stands out too little from any colour of that face, with an edge on the outside
// of each of its parts, in a colour that stands out from all of them, about a sixteenth of the
// picture wide. The division sign then keeps its dots far enough from the bar for the face to
// show between their edges all round.
QImage drawButtonPicture(Rechenzeichen zeichen, int pixels, const ButtonFace& face);
