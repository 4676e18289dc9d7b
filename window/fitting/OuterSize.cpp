// SPDX-License-Identifier: GPL-3.0-or-later
#include "OuterSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OuterSize::OuterSize(QWidget* target, QSize size)
    : QObject(target), window(target), outer(size), smallest(size) {
    apply();
    window->installEventFilter(this);
}

void OuterSize::setOuter(QSize size) {
    setOuter(size, size);
}

void OuterSize::setOuter(QSize smallestSize, QSize size) {
    smallest = smallestSize.boundedTo(size);
    outer = size;
    apply();
}

void OuterSize::apply() {
    // The minimum first: the window may already be larger than the new size.
    window->setMinimumSize(smallest.shrunkBy(frame));
    window->resize(outer.shrunkBy(frame));
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event) {
    // The frame is known only after the window manager has framed the window, which comes with
    // a show, move or activation; it is fitted once so that later resizing stays the user's.
    const QEvent::Type type = event->type();
    const bool mayKnowFrame =
        type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate;
    if (!fitted && watched == window && mayKnowFrame && window->windowHandle() != nullptr) {
        const QMargins margins = window->windowHandle()->frameMargins();
        if (!margins.isNull()) {
            fitted = true;
            frame = margins;
            apply();
        }
    }
    return QObject::eventFilter(watched, event);
}
