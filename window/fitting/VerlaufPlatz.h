// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Verlauf stands when it is open: to the right of the designed area, or below it where
// the screen has no room beside it. The designed controls never move for it.
#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

class QWidget;

enum class VerlaufOrt { zu, daneben, darunter };

// The panel's own size as designed for the design's font: its width beside the designed area,
// room for a 40-digit result on one line, and its height below it.
inline constexpr QSize verlaufEntwurf(300, 240);

// outer is the window's size, frame included, without the panel; room the size the screen has
// for windows. Beside where the whole panel fits there, else below where it fits there; where it
// fits whole on neither side, on the side with the larger share of it.
VerlaufOrt verlaufOrt(bool offen, QSize outer, QSize room, qreal factor);

// What the panel adds to the window's smallest size.
QSize verlaufZuwachs(VerlaufOrt ort, qreal factor);

// The panel's rectangle in a window of the given size whose designed controls take the area
// entworfen from its top left: beside that area the panel takes all the width the window has
// beyond it; below, the whole width and what height is left.
QRect verlaufRechteck(VerlaufOrt ort, QSize window, QSize entworfen, qreal factor);
