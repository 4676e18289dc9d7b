// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

void reportCurrentEntry(QListWidget* list) {
    const int row = list->currentRow();
    if (row < 0 || !list->hasFocus()) {
        return;
    }
    // A list's accessible children are its entries in their order, no header before them.
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

namespace {

class CurrentEntryOnFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* focused = qobject_cast<QListWidget*>(watched);
        if (event->type() == QEvent::FocusIn && focused != nullptr) {
            // The list's own focus is reported once the focus change is done; the entry's must
            // come after it, or the screen reader takes the list for the newer focus.
            QPointer list(focused);
            QTimer::singleShot(0, list, [list] { reportCurrentEntry(list); });
        }
        return false;
    }
};

} // namespace

void reportCurrentEntryOnFocus(QObject* parent) {
    qApp->installEventFilter(new CurrentEntryOnFocus(parent));
}
