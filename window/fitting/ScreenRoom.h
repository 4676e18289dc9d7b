// SPDX-License-Identifier: GPL-3.0-or-later
// How much room a window has on its screen, for whatever has to fit there: the window itself at
// its scaled size, or something placed beside or below it.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

struct ScreenRoom {
    // The area of the window's screen that windows may take (without panels and docks), in the
    // desktop's coordinates.
    QRect available;
    // The window manager's frame around the window; zero until the window is framed, and where
    // there is no window manager.
    QMargins frame;
};

ScreenRoom screenRoom(const QWidget* window);

// Whether a window can choose its own place on the screen. A Wayland client cannot: there only
// its size counts.
bool windowPlacesItself();
