#include "OuterSize.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

OuterSize::OuterSize(QWidget* window, QSize outer) : QObject(window), window(window), outer(outer) {
    window->resize(outer);
    window->installEventFilter(this);
}

bool OuterSize::eventFilter(QObject* watched, QEvent* event) {
    // The frame is known only after the window manager has framed the window, which comes with
    // a show, move or activation; it is fitted once so that later resizing stays the user's.
    const QEvent::Type type = event->type();
    const bool mayKnowFrame =
        type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate;
    if (!fitted && watched == window && mayKnowFrame && window->windowHandle() != nullptr) {
        const QMargins frame = window->windowHandle()->frameMargins();
        if (!frame.isNull()) {
            fitted = true;
            window->resize(outer.shrunkBy(frame));
        }
    }
    return QObject::eventFilter(watched, event);
}
