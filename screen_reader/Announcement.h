// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader presents text changes only of the focused control, and only when it knows
// their cause; a command's result lands in a field the user is not in, from a shortcut the
// screen reader does not see. So the outcome is also told as a notification: a hidden child of
// the window, reported with the notification role, whose name is the text to be spoken and
// which is "shown" again for every announcement, also of the same text twice. It stands in a
// hidden status line: a screen reader says "notification" before every notification but one of
// the window's status line, whose text is all it says.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Reports every Announcement with the notification role, and the line it stands in as the
// window's status line.
void installAnnouncementAccessibility();

class Announcement : public QWidget {
    Q_OBJECT

  public:
    // In a status line of its own, a hidden child of the window.
    explicit Announcement(QWidget* window);

    // Says what was told since the last announcement, then the text, as one utterance: a
    // screen reader cuts an announcement short with the next one.
    void announce(const QString& text);
    // The same, and then a second utterance of its own, which the screen reader says after the
    // first rather than cutting it short: what the first leads to.
    void announceFollowedBy(const QString& text, const QString& danach);
    // Joins the text to the next announcement, or says it alone once the event loop is back,
    // when none comes: a refusal while the user types stands alone, one within a command comes
    // before the command's outcome.
    void tell(const QString& text);

  signals:
    // After each announcement, with its text.
    void announced(const QString& text);

  private:
    void speak(const QString& text, const QString& danach = {});
    void sayTold();

    QStringList told;
    QTimer alone;
};

// After each click of a command button (its shortcut included), announces the outcome. Connected
// after the commands themselves, so it runs once they are done.
void announceOutcomes(Announcement* announcement, const QList<QAbstractButton*>& commands,
                      const std::function<QString()>& outcome);
