// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* notification(const QString& /*className*/, QObject* object) {
    auto* announcement = qobject_cast<Announcement*>(object);
    return announcement != nullptr ? new QAccessibleWidget(announcement, QAccessible::Notification)
                                   : nullptr;
}

} // namespace

void installAnnouncementAccessibility() {
    QAccessible::installFactory(notification);
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    // Hidden before the window is shown, so it stays hidden when the window is.
    hide();
}

void Announcement::announce(const QString& text) {
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}

void announceOutcomes(QWidget* window, const QList<QAbstractButton*>& commands,
                      const QLineEdit* result) {
    auto* announcement = new Announcement(window);
    for (QAbstractButton* command : commands) {
        QObject::connect(command, &QAbstractButton::clicked, announcement, [announcement, result] {
            announcement->announce(result->accessibleName() + QStringLiteral(": ") +
                                   result->text());
        });
    }
}
