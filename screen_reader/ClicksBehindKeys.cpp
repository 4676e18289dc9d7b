// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClicksBehindKeys.h"

#include "BridgeBus.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <memory>

namespace {

// The registry asks the screen reader about each held key and answers the bridge's calls in the
// order they came, on the bridge's own connection; a question of the same controller sent after
// them is answered after them. Any question that takes no key will do.
const QString registry = QStringLiteral("org.a11y.atspi.Registry");
const QString controller = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");
const QString controllerInterface = QStringLiteral("org.a11y.atspi.DeviceEventController");
const QString harmlessQuestion = QStringLiteral("GetDeviceEventListeners");
// The bridge lets a key go after 100 ms without an answer; a click waits no less, so that it
// never comes before a key let go so, and not much more when the registry is gone.
constexpr int answerMs = 200;

class ClickBehindKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The release is the click; the one let through again comes from here, not spontaneous.
        if (event->type() != QEvent::MouseButtonRelease || !event->spontaneous()) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        auto* release = static_cast<QMouseEvent*>(event);
        QDBusConnection bus(bridgeConnection);
        if (button == nullptr || !button->isDown() || release->button() != Qt::LeftButton ||
            !bus.isConnected()) {
            return false;
        }
        const QDBusMessage question = QDBusMessage::createMethodCall(
            registry, controller, controllerInterface, harmlessQuestion);
        // The watcher is the button's, so a button that goes first takes its click with it.
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(question, answerMs), button);
        const std::shared_ptr<QMouseEvent> held(release->clone());
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, button,
                         [button, answer, held] {
                             answer->deleteLater();
                             // Posted, as the bridge posts each key it lets go when its answer
                             // comes: behind those of the answers before this one.
                             QCoreApplication::postEvent(button, held->clone());
                         });
        return true;
    }
};

} // namespace

void holdClicksBehindKeys(const QList<QAbstractButton*>& buttons) {
    for (QAbstractButton* button : buttons) {
        button->installEventFilter(new ClickBehindKeys(button));
    }
}
