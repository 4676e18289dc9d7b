// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include "Layout.h"
#include "ScreenRoom.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

qreal fittingFactor(qreal wanted, QSize room) {
    const qreal byWidth = qreal(room.width()) / designOuterSize.width();
    const qreal byHeight = qreal(room.height()) / designOuterSize.height();
    // At most the room's width and height over the design's, so the rounded sides fit as well.
    return std::max(smallestFactor, std::min({wanted, byWidth, byHeight}));
}

QPoint fittingPosition(QPoint wanted, QSize outer, QRect room) {
    auto along = [](int at, int length, int first, int roomLength) {
        return std::max(first, std::min(at, first + roomLength - length));
    };
    return {along(wanted.x(), outer.width(), room.left(), room.width()),
            along(wanted.y(), outer.height(), room.top(), room.height())};
}

QFont fittingFont(const QFont& font, qreal factor) {
    const qreal asked = layoutFactor(font);
    if (asked <= factor) {
        return font;
    }
    QFont smaller = font;
    const bool inPoints = font.pointSizeF() > 0;
    const qreal step = inPoints ? 0.25 : 1;
    auto setSize = [&](qreal size) {
        if (inPoints) {
            smaller.setPointSizeF(size);
        } else {
            smaller.setPixelSize(std::max(1, int(std::lround(size))));
        }
    };
    // A font's metrics grow about in proportion to its size: start just above the proportional
    // size and step down from there until the digits and the height fit, within a bounded number
    // of steps for a font whose metrics do not shrink with it.
    qreal size = (inPoints ? font.pointSizeF() : font.pixelSize()) * factor / asked + step;
    for (int tries = 0; tries < 200 && size > step; ++tries, size -= step) {
        setSize(size);
        if (layoutFactor(smaller) <= factor) {
            break;
        }
    }
    return smaller;
}

ScreenFit::ScreenFit(QWidget* window, Scale scale)
    : QObject(window), window(window), scale(std::move(scale)) {
    window->installEventFilter(this);
    fit();
}

QFont ScreenFit::askedFont() const {
    return othersFont ? *othersFont : QApplication::font(window);
}

void ScreenFit::fit() {
    const QFont asked = askedFont();
    const ScreenRoom room = screenRoom(window);
    const qreal wanted = layoutFactor(asked);
    const qreal factor =
        room.available.isEmpty() ? wanted : fittingFactor(wanted, room.available.size());

    if (factor < wanted) {
        setWindowFont(fittingFont(asked, factor));
    } else {
        setWindowFont(std::nullopt);
    }
    scale(factor);
}

void ScreenFit::setWindowFont(const std::optional<QFont>& smaller) {
    if (smaller == ownFont) {
        return;
    }
    settingFont = true;
    // Without a smaller font the window goes back to the asked one: someone else's stays set,
    // the desktop's is inherited again.
    window->setFont(smaller ? *smaller : othersFont ? *othersFont : QFont());
    settingFont = false;
    ownFont = smaller;
}

void ScreenFit::followScreen() {
    QWindow* handle = window->windowHandle();
    if (followsScreen || handle == nullptr) {
        return;
    }
    followsScreen = true;
    auto followRoom = [this](QScreen* screen) {
        disconnect(roomConnection);
        if (screen != nullptr) {
            roomConnection =
                connect(screen, &QScreen::availableGeometryChanged, this, [this] { fit(); });
        }
    };
    followRoom(handle->screen());
    connect(handle, &QWindow::screenChanged, this, [this, followRoom](QScreen* screen) {
        followRoom(screen);
        fit();
    });
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FontChange:
        // Someone else's font for the window, or the desktop's reaching it; the fit's own
        // smaller font changes nothing that the fit would not already know.
        if (!settingFont && !(ownFont && window->font() == *ownFont)) {
            if (window->testAttribute(Qt::WA_SetFont)) {
                othersFont = window->font();
            } else {
                othersFont.reset();
            }
            // Whatever smaller font the fit had set, this one took its place.
            ownFont.reset();
            fit();
        }
        break;
    case QEvent::ApplicationFontChange:
        fit();
        break;
    case QEvent::Show:
        // The window's screen is known for certain once it is shown.
        if (!followsScreen) {
            followScreen();
            fit();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
