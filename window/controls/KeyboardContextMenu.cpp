// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

// Where a menu opened by key appears: at the caret of a field, in the middle of anything else.
QPoint menuPlace(QWidget* control) {
    // The place is in the control's own coordinates; the caller maps it to the screen.
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    }
    return control->rect().center();
}

void selectFirstEntry(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            return;
        }
    }
}

// Installed on the application, so it sees the events of all its objects. byKeyboard carries the
// fact that a key asked for a menu from the context menu event to the next menu shown.
class KeyboardContextMenu : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QWidget* focus = QApplication::focusWidget();
            // The same key press also passes here on its way to other objects, such as the window
            // or a parent it is handed on to; only its delivery to the focused control counts, so
            // that one press opens one menu.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier &&
                focus != nullptr && watched == focus) {
                const QPoint place = menuPlace(focus);
                QContextMenuEvent open(QContextMenuEvent::Keyboard, place,
                                       focus->mapToGlobal(place));
                // Sent at once, this event comes back through this filter with the Keyboard
                // reason, so Shift+F10 sets byKeyboard by the same path as the Menu key.
                QCoreApplication::sendEvent(focus, &open);
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
                // The menu shows while the event is handled, or in the loop of its exec(),
                // before this timer runs.
                byKeyboard = true;
                // Takes the flag back when no menu came of the event, so that a menu opened later
                // by mouse does not start on an entry.
                QTimer::singleShot(0, this, [this] { byKeyboard = false; });
            }
            break;
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && byKeyboard) {
                // Used up by the first menu, so that a submenu shown after it is left alone.
                byKeyboard = false;
                startOnFirstEntry(menu);
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool byKeyboard = false;
};

} // namespace

void startOnFirstEntry(QMenu* menu) {
    // With the menu as its context the call is dropped if the menu is destroyed first.
    QTimer::singleShot(0, menu, [menu] {
        if (menu->isVisible() && menu->activeAction() == nullptr) {
            selectFirstEntry(menu);
        }
    });
}

void openContextMenusByKeyboard(QObject* parent) {
    qApp->installEventFilter(new KeyboardContextMenu(parent));
}
