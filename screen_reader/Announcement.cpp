// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

const QString statusLineName = QStringLiteral("AnnouncementLine");

QAccessibleInterface* notification(const QString& /*className*/, QObject* object) {
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->objectName() == statusLineName) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    return nullptr;
}

QWidget* statusLine(QWidget* window) {
    auto* line = new QWidget(window);
    line->setObjectName(statusLineName);
    line->setFocusPolicy(Qt::NoFocus);
    // Hidden before the window is shown, so it stays hidden when the window is.
    line->hide();
    return line;
}

// Sentences as a screen reader pauses between them; one that ends with a mark of its own keeps
// it ("Division durch 0!"). No text told ends with a full stop.
QString sentences(const QStringList& texts) {
    QString joined;
    for (const QString& text : texts) {
        if (!joined.isEmpty()) {
            const QChar last = joined.back();
            joined += (last == u'!' || last == u'?') ? QStringLiteral(" ") : QStringLiteral(". ");
        }
        joined += text;
    }
    return joined;
}

} // namespace

void installAnnouncementAccessibility() {
    QAccessible::installFactory(notification);
}

Announcement::Announcement(QWidget* window) : QWidget(statusLine(window)) {
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    alone.setSingleShot(true);
    alone.setInterval(0);
    connect(&alone, &QTimer::timeout, this, &Announcement::sayTold);
}

void Announcement::announce(const QString& text) {
    alone.stop();
    told.append(text);
    sayTold();
}

void Announcement::announceFollowedBy(const QString& text, const QString& danach) {
    alone.stop();
    told.append(text);
    const QString first = sentences(told);
    told.clear();
    speak(first, danach);
}

void Announcement::tell(const QString& text) {
    told.append(text);
    alone.start();
}

void Announcement::sayTold() {
    if (told.isEmpty()) {
        return;
    }
    const QString text = sentences(told);
    told.clear();
    speak(text);
}

void Announcement::speak(const QString& text, const QString& danach) {
    setAccessibleName(text);
    // Said after a pause, as an utterance of its own: a notification's description.
    setAccessibleDescription(danach);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}

void announceOutcomes(Announcement* announcement, const QList<QAbstractButton*>& commands,
                      const std::function<QString()>& outcome) {
    for (QAbstractButton* command : commands) {
        QObject::connect(command, &QAbstractButton::clicked, announcement,
                         [announcement, outcome] { announcement->announce(outcome()); });
    }
}
