// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardOwner.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <poll.h>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const QByteArray& name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the server sent the answer to our question before the deadline: the owner's
// SelectionNotify, or the server's own when nobody owns the selection.
bool notifiedBefore(xcb_connection_t* connection, const QDeadlineTimer& deadline) {
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool notified = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            std::free(event);
            if (notified) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return true; // nothing more to learn: Qt's own paste decides
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            return false;
        }
        poll(&socket, 1, static_cast<int>(left));
    }
}

} // namespace

bool ownerAnswers(QClipboard::Mode mode) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return true;
    }
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The window itself answers only once this paste has ended.
    if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection()) {
        return true;
    }
    // The display Qt's xcb platform connects to unless told another with -display.
    const QByteArray display = qgetenv("DISPLAY");
    Connection connection(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return true;
    }
    xcb_connection_t* x = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t asking = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, asking, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t selection = mode == QClipboard::Clipboard
                                     ? atomNamed(x, QByteArrayLiteral("CLIPBOARD"))
                                     : xcb_atom_t(XCB_ATOM_PRIMARY);
    // The owner's formats, the question every paste asks first; into a property of our own
    // window, which goes with the connection.
    xcb_convert_selection(x, asking, selection, atomNamed(x, QByteArrayLiteral("TARGETS")),
                          atomNamed(x, QByteArrayLiteral("QUADRIVELMONTAXIER_PASTE")),
                          XCB_CURRENT_TIME);
    xcb_flush(x);
    return notifiedBefore(x, QDeadlineTimer(ownerAnswerMs));
}
