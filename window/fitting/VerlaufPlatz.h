// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Verlauf stands when it is open: to the right of the designed area, or below it where
// the screen has no room beside it. The designed controls never move for it.
#pragma once

#include <QMargins>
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

// The width of the panel's column of the list and the bases, as designed; the working beside it
// takes what it needs.
inline constexpr int verlaufSpalte = 260;

// The window's outer size, frame included, that shows a panel of the size bedarf at its place
// beside or below the designed area of the outer size designed, with the air the panel keeps
// from the window's edges; never smaller than the designed area with the panel as designed.
QSize verlaufAussen(VerlaufOrt ort, QSize designed, QMargins frame, QSize bedarf, qreal factor);

// The largest panel that room, the screen's room for windows, has for it at its place: what
// verlaufAussen leaves there.
QSize verlaufRaum(VerlaufOrt ort, QSize designed, QMargins frame, QSize room, qreal factor);

// The panel's rectangle in a window of the given size whose designed controls take the area
// entworfen from its top left: beside that area the panel takes all the width the window has
// beyond it; below, the whole width and what height is left.
QRect verlaufRechteck(VerlaufOrt ort, QSize window, QSize entworfen, qreal factor);
