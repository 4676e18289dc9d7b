// The red signs on the four operation buttons, drawn on a 16 x 16 grid.
#pragma once

#include <QIcon>

class QPainter;

inline constexpr int buttonPictureSize = 16;

enum class Rechenzeichen { plus, minus, mal, durch };

// Fills the sign's cells of the 16 x 16 grid in the painter's current brush; the caller's
// transform decides where the grid lands.
void drawRechenzeichen(QPainter& painter, Rechenzeichen zeichen);

// Transparent background, one pixmap per device pixel ratio 1 to 4, so the sign stays sharp on
// high-DPI screens instead of being scaled up from 16 x 16.
QIcon buttonPicture(Rechenzeichen zeichen);
