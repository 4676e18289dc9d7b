// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionKeys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QWidget>

namespace {

class ActionKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        // The casts hold because the filter is installed on a QWidget and both event types let
        // through are QKeyEvents.
        QAction* action = actionOf(*static_cast<QWidget*>(watched),
                                   QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()));
        if (action == nullptr) {
            return false;
        }
        // Accepted as an override, the key is no shortcut and arrives as a key.
        event->accept();
        // One press can come first as the override, then as the key; triggering on both would run
        // the action twice.
        if (event->type() == QEvent::KeyPress) {
            action->trigger();
        }
        return true;
    }

  private:
    static QAction* actionOf(const QWidget& control, const QKeySequence& keys) {
        for (QAction* action : control.actions()) {
            // A disabled action is passed over, leaving its key to the control; if two share a
            // key, the first listed wins.
            if (action->isEnabled() && action->shortcuts().contains(keys)) {
                return action;
            }
        }
        return nullptr;
    }
};

} // namespace

void runActionsAsKeys(QWidget* control) {
    // As its parent, the control deletes the filter with itself.
    control->installEventFilter(new ActionKeys(control));
}
