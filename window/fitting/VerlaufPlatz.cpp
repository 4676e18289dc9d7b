// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPlatz.h"

#include "Layout.h"

#include <algorithm>

namespace {

// Air between the panel and the window's edges, as the designed controls keep from theirs.
constexpr int luft = 12;

} // namespace

VerlaufOrt verlaufOrt(bool offen, QSize outer, QSize room, qreal factor) {
    if (!offen) {
        return VerlaufOrt::zu;
    }
    const QSize panel = scaled(verlaufEntwurf, factor);
    const int beside = room.width() - outer.width();
    const int below = room.height() - outer.height();
    if (beside >= panel.width()) {
        return VerlaufOrt::daneben;
    }
    if (below >= panel.height()) {
        return VerlaufOrt::darunter;
    }
    // Neither side holds the whole panel, so the larger share of it wins, not the larger number of
    // pixels: for a panel of 200 by 100, 100 beside is 0.5 and 60 below is 0.6, so it goes below.
    // A tie goes beside.
    return qreal(beside) / panel.width() >= qreal(below) / panel.height() ? VerlaufOrt::daneben
                                                                          : VerlaufOrt::darunter;
}

QSize verlaufZuwachs(VerlaufOrt ort, qreal factor) {
    switch (ort) {
    case VerlaufOrt::zu:
        break;
    case VerlaufOrt::daneben:
        return {scaled(verlaufEntwurf.width(), factor), 0};
    case VerlaufOrt::darunter:
        return {0, scaled(verlaufEntwurf.height(), factor)};
    }
    return {0, 0};
}

// Along the side where the panel is added, air counts once and the frame not at all, as designed
// is taken to include it; across, air counts twice and the frame is added. At factor 1, designed
// 227 by 276, bedarf 200 by 300 and a frame of 30 above and 5 below give, beside, 439 by 359.
QSize verlaufAussen(VerlaufOrt ort, QSize designed, QMargins frame, QSize bedarf, qreal factor) {
    const int air = scaled(luft, factor);
    const QSize smallest = designed + verlaufZuwachs(ort, factor);
    QSize outer = designed;
    if (ort == VerlaufOrt::daneben) {
        outer = {
            designed.width() + bedarf.width() + air,
            std::max(designed.height(), bedarf.height() + 2 * air + frame.top() + frame.bottom())};
    } else if (ort == VerlaufOrt::darunter) {
        outer = {
            std::max(designed.width(), bedarf.width() + 2 * air + frame.left() + frame.right()),
            designed.height() + bedarf.height() + air};
    }
    // A small bedarf still leaves room for the whole scaled panel.
    return outer.expandedTo(smallest);
}

// Solves the sums of verlaufAussen for bedarf, with room as the outer size. Nothing is clamped, so
// a side turns negative where the room is too small.
QSize verlaufRaum(VerlaufOrt ort, QSize designed, QMargins frame, QSize room, qreal factor) {
    const int air = scaled(luft, factor);
    if (ort == VerlaufOrt::daneben) {
        return {room.width() - designed.width() - air,
                room.height() - 2 * air - frame.top() - frame.bottom()};
    }
    if (ort == VerlaufOrt::darunter) {
        return {room.width() - 2 * air - frame.left() - frame.right(),
                room.height() - designed.height() - air};
    }
    return {0, 0};
}

// Both sizes are without the frame, as none is subtracted here. The panel starts right at the
// designed area's edge, with air on its other three sides; closed, the rectangle stays null.
QRect verlaufRechteck(VerlaufOrt ort, QSize window, QSize entworfen, qreal factor) {
    const int air = scaled(luft, factor);
    QRect platz;
    if (ort == VerlaufOrt::daneben) {
        const int left = entworfen.width();
        platz = QRect(left, air, window.width() - left - air, window.height() - 2 * air);
    } else if (ort == VerlaufOrt::darunter) {
        const int top = entworfen.height();
        platz = QRect(air, top, window.width() - 2 * air, window.height() - top - air);
    }
    return platz;
}
