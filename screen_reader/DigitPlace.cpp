// SPDX-License-Identifier: GPL-3.0-or-later
#include "DigitPlace.h"

#include "BridgeBus.h"

#include "SpokenText.h"

#include "MemoZeile.h"
#include "RechenwegMemo.h"
#include "Wortlaut.h"

#include "conversion.h"
#include "counting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTextCursor>
#include <QVariantMap>

#include <string>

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

// Said after what the screen reader says itself, and the description said again in its place.
void tell(TRechenwegMemo* memo, const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
    if (!QAccessible::isActive() || accessible == nullptr) {
        return;
    }
    const QString path = objectsPath + u'/' + QString::number(QAccessible::uniqueId(accessible));
    describe(path, text);
    describe(path, accessible->text(QAccessible::Description));
}

QString place(int stelle) {
    return QStringLiteral("Stelle %1").arg(stelle);
}

} // namespace

QString gesagtNachSchritt(const TRechenwegMemo& memo) {
    const QTextCursor caret = memo.textCursor();
    const int stelle = memo.stelleBei(caret.position());
    // A mark of two digits is one: what the place holds then, in the base and as a number.
    if (const QString marke = memo.markeBei(caret.position()); !marke.isEmpty() && stelle != 0) {
        const std::string wert = umrechnen(marke.toStdString(), memo.basis(), zehnerBasis);
        return nachName(place(stelle), ziffernEinzeln(marke)) + QStringLiteral(", also ") +
               QString::fromStdString(wert);
    }
    // A line's first character stands for the line's word as well, and the screen reader says
    // only the word's first letter for it: the digit or sign is named here.
    if (caret.atBlockStart() && !caret.atBlockEnd()) {
        const QChar zeichen = memo.toPlainText().at(caret.position());
        return stelle != 0 ? nachName(zeichen, place(stelle)) : zeichenWort(zeichen);
    }
    return stelle != 0 ? place(stelle) : QString();
}

QString gesagtAmZeilenende(const TRechenwegMemo& memo) {
    // At a line's end the screen reader says that it is blank; what stands before it is the
    // line's last digit.
    const QString text = memo.toPlainText();
    int before = memo.textCursor().position() - 1;
    while (before >= 0 && text.at(before) == u' ') {
        --before;
    }
    const int stelle = before >= 0 ? memo.stelleBei(before) : 0;
    return stelle != 0 ? QStringLiteral("nach ") + nachName(text.at(before), place(stelle))
                       : QString();
}

void sayDigitPlaces(TRechenwegMemo* memo) {
    auto say = [memo](const QString& gesagt) {
        if (!gesagt.isEmpty()) {
            tell(memo, gesagt);
        }
    };
    QObject::connect(memo, &TRechenwegMemo::zeichenSchritt, memo,
                     [memo, say] { say(gesagtNachSchritt(*memo)); });
    QObject::connect(memo, &TRechenwegMemo::zeilenEnde, memo,
                     [memo, say] { say(gesagtAmZeilenende(*memo)); });
}
