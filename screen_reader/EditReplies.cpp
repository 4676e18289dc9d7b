// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditReplies.h"

#include "AnsweredEdit.h"
#include "BridgeBus.h"

#include "Pasting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace {

// Should the bridge's names change, the edits keep Qt's answers.
const QString editableText = QStringLiteral("org.a11y.atspi.EditableText");

QAccessibleInterface* interfaceAt(const QString& path) {
    bool number = false;
    const QAccessible::Id id = path.section(u'/', -1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

QString textOf(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}

// The edit that the call asks for, as a range and the text for it; none for a call that edits
// nothing (CopyText) or that is no edit.
struct Requested {
    int start;
    int end;
    QString text;
};

std::optional<Requested> editOf(const QDBusMessage& call, QAccessibleInterface* accessible) {
    const QVariantList arguments = call.arguments();
    const QString member = call.member();
    const int length = static_cast<int>(textOf(accessible).size());
    if (member == QStringLiteral("SetTextContents") && arguments.size() == 1) {
        return Requested{0, length, arguments.at(0).toString()};
    }
    if (member == QStringLiteral("InsertText") && arguments.size() == 3) {
        const int at = arguments.at(0).toInt();
        // The call's own length counts the characters of the text that are meant.
        return Requested{at, at, arguments.at(1).toString().left(arguments.at(2).toInt())};
    }
    if ((member == QStringLiteral("DeleteText") || member == QStringLiteral("CutText")) &&
        arguments.size() == 2) {
        return Requested{arguments.at(0).toInt(), arguments.at(1).toInt(), QString()};
    }
    if (member == QStringLiteral("PasteText") && arguments.size() == 1) {
        const int at = arguments.at(0).toInt();
        return Requested{at, at, pastedText(QClipboard::Clipboard)};
    }
    return std::nullopt;
}

class EditReplies : public QDBusVirtualObject {
  public:
    explicit EditReplies(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge(bridge) {}

    QString introspect(const QString& path) const override { return bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QAccessibleInterface* accessible =
            message.interface() == editableText ? interfaceAt(message.path()) : nullptr;
        const std::optional<Requested> edit =
            accessible != nullptr ? editOf(message, accessible) : std::nullopt;
        auto* answering = dynamic_cast<AnsweredEdit*>(accessible);
        // A copy takes the shown digits, not the blanks a screen reader hears between them.
        if (answering != nullptr && message.member() == QStringLiteral("CopyText") &&
            message.arguments().size() == 2) {
            QGuiApplication::clipboard()->setText(answering->copiedText(
                message.arguments().at(0).toInt(), message.arguments().at(1).toInt()));
            connection.send(message.createReply(true));
            return true;
        }
        if (edit && answering != nullptr) {
            const QString cut = answering->copiedText(edit->start, edit->end);
            const bool taken = answering->takeEdit(edit->start, edit->end, edit->text);
            if (taken && message.member() == QStringLiteral("CutText")) {
                QGuiApplication::clipboard()->setText(cut);
            }
            connection.send(message.createReply(taken));
            return true;
        }
        // Of another control: Qt's bridge would change nothing of a read-only one, and say it
        // did.
        if (edit && accessible->state().readOnly) {
            connection.send(message.createReply(false));
            return true;
        }
        return bridge->handleMessage(message, connection);
    }

  private:
    QPointer<QDBusVirtualObject> bridge;
};

// In front of the bridge once it is registered; again nothing once it is.
void putInFront() {
    QDBusConnection bus(bridgeConnection);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath));
    if (bridge == nullptr || dynamic_cast<EditReplies*>(bridge) != nullptr) {
        return;
    }
    bus.unregisterObject(objectsPath, QDBusConnection::UnregisterTree);
    bus.registerVirtualObject(objectsPath, new EditReplies(bridge), QDBusConnection::SubPath);
}

// The bridge registers its objects right after it has told that accessibility is on.
class BridgeWatch : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QMetaObject::invokeMethod(qApp, &putInFront, Qt::QueuedConnection);
        }
    }
};

} // namespace

void answerEditsOnTheBus() {
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(qApp, &putInFront, Qt::QueuedConnection);
    }
}
