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

// outerWidth is the window's width, frame included, without the panel; screenWidth the width
// the screen has for windows.
VerlaufOrt verlaufOrt(bool offen, int outerWidth, int screenWidth, qreal factor);

// What the panel adds to the window's smallest size.
QSize verlaufZuwachs(VerlaufOrt ort, qreal factor);

// The panel's rectangle in a window of the given size and smallest size: beside the designed
// area it takes all the width the window has beyond it; below, the whole width.
QRect verlaufRechteck(VerlaufOrt ort, QSize window, QSize smallest, qreal factor);
