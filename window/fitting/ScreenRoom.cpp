// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>

// Asks Qt afresh at each call and keeps nothing; without a screen the area stays an empty
// rectangle, which ScreenFit takes as no limit, and without a window handle the frame stays zero.
ScreenRoom screenRoom(const QWidget* window) {
    ScreenRoom room;
    if (const QScreen* screen = window->screen(); screen != nullptr) {
        room.available = screen->availableGeometry();
    }
    if (const QWindow* handle = window->windowHandle(); handle != nullptr) {
        room.frame = handle->frameMargins();
    }
    return room;
}

bool windowPlacesItself() {
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
