// SPDX-License-Identifier: GPL-3.0-or-later
#include "DigitPlace.h"

#include "BridgeBus.h"

#include "RechenwegMemo.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

// A screen reader speaks a new description of the control it is on. Qt's bridge tells of one
// with the object in place of the text, which the screen reader cannot say; and the screen
// reader keeps the text it was told as the description, so the real one follows at once.
void describe(const QString& path, const QString& text) {
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    QDBusConnection(bridgeConnection).send(signal);
}

} // namespace

void sayDigitPlaces(TRechenwegMemo* memo) {
    QObject::connect(memo, &TRechenwegMemo::zeichenSchritt, memo, [memo] {
        const int stelle = memo->stelleBei(memo->textCursor().position());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
        if (stelle == 0 || !QAccessible::isActive() || accessible == nullptr) {
            return;
        }
        const QString path =
            objectsPath + u'/' + QString::number(QAccessible::uniqueId(accessible));
        describe(path, QStringLiteral("Stelle %1").arg(stelle));
        describe(path, accessible->text(QAccessible::Description));
    });
}
