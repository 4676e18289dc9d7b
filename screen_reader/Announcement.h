// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader presents text changes only of the focused control, and only when it knows
// their cause; a command's result lands in a field the user is not in, from a shortcut the
// screen reader does not see. So the outcome is also told as a notification: a hidden child of
// the window, reported with the notification role, whose name is the text to be spoken and
// which is "shown" again for every announcement, also of the same text twice.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

// Reports every Announcement with the notification role.
void installAnnouncementAccessibility();

class Announcement : public QWidget {
    Q_OBJECT

  public:
    explicit Announcement(QWidget* parent);

    void announce(const QString& text);

  signals:
    // After each announcement, with its text.
    void announced(const QString& text);
};

// After each click of a command button (its shortcut included), announces the result field's
// text, named after the field: "Ergebnis: 21". Connected after the commands themselves, so it
// runs once they are done.
void announceOutcomes(QWidget* window, const QList<QAbstractButton*>& commands,
                      const QLineEdit* result);
