// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the window refuses what a user did: a beep, and the reason, for whoever tells the
// user more than a beep can (a tooltip, a screen reader).
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class Refusals : public QObject {
    Q_OBJECT

  public:
    // The one sender of every refusal in the program.
    static Refusals& all();

  signals:
    // control is the control whose input was refused; reason is a short German sentence.
    void refused(QWidget* control, const QString& reason);
};

// Beeps, then tells the reason.
void refuse(QWidget* control, const QString& reason);
