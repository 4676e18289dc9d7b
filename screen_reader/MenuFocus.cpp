// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuFocus.h"

#include "ListAccessibility.h"

#include "KeyboardContextMenu.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

bool isMenu(const QWindow* window) {
    return window != nullptr && window->type() == Qt::Popup;
}

// Qt's widget windows report their activation when their window gets or loses the focus; the
// focus changes of the windows themselves are what is held back here.
class MenuFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                forgetEntries(*menu);
            }
            return false;
        }
        // A menu opened by a click, such as the one the screen reader's own right-click key
        // opens at the caret, has no active entry: the focus goes to the menu, and the screen
        // reader would hear nothing of it until the first Down. With a screen reader it starts
        // on its first entry, as a menu opened by key does.
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && menu->isWindow()) {
                startOnFirstEntry(menu);
            }
            return false;
        }
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || isMenu(window)) {
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            // The window that takes the focus is the application's focus window by now.
            if (!isMenu(QGuiApplication::focusWindow())) {
                return false;
            }
            underMenu = window;
            return true;
        }
        if (window != underMenu) {
            return false;
        }
        underMenu = nullptr;
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent focused(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
            // The list's own focus-in may have reported its entry already, before the window
            // came back from the X server: the entry must follow the list, or the list is heard
            // last, alone.
            if (auto* list = qobject_cast<QListWidget*>(focus)) {
                reportCurrentEntry(list);
            }
        }
        return true;
    }

  public:
    // A menu left for another application gives the focus to none of this one's windows: the
    // next time the window gets it is an activation again.
    void applicationLeft() { underMenu = nullptr; }

  private:
    // Qt keeps the accessible entry of an action for as long as the action lives, with the menu
    // it was first shown in: the next menu of the same actions, such as the Verlauf's, which is
    // made afresh each time, would have entries of a menu that is gone, and a screen reader
    // would hear none of them. Once the menu has closed they are made again for the next one.
    static void forgetEntries(const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(action)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry));
            }
        }
    }

    QPointer<QWindow> underMenu;
};

} // namespace

void keepMenusFromActivatingWindows() {
    auto* filter = new MenuFocus(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, filter,
                     [filter](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive) {
                             filter->applicationLeft();
                         }
                     });
}
