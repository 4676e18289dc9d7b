// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Verlauf's window opens, and how large: beside the calculator's window, never over the
// screen's edge or a panel of the desktop. The calculator's window never moves or grows for it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The smallest size the Verlauf's window opens with at the design's font, frame excluded: room
// for the list, a few lines of each text, and a working of twenty digits beside them.
inline constexpr QSize verlaufGrundgroesse(560, 360);

// The width of the panel's column of the list and the bases at the design's font, beside the
// working, which takes what it needs.
inline constexpr int verlaufSpalte = 260;

// The part of the screen a window of the program may take: the available area, less a margin
// where the platform places the window itself (Wayland) and reports the whole screen as
// available although the compositor's panel takes some of it (Weston does).
QRect verlaufBereich(QRect verfuegbar, QRect bildschirm, bool platziertSelbst);

// The window's outer size, frame included, for contents of the wanted size: never larger than the
// area.
QSize verlaufAussen(QSize gewuenscht, QMargins rahmen, QRect bereich);

// Where the window of the outer size opens, its frame's top left: beside the calculator's window
// (its outer rectangle rechner) where the area has room, on its right, else its left, else below
// it; else over it. Always wholly inside the area, which it is no larger than.
QPoint verlaufOrt(QRect rechner, QSize aussen, QRect bereich);
