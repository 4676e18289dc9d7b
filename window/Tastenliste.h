// SPDX-License-Identifier: GPL-3.0-or-later
// The list of all keys that F1 shows.
#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// One line per key: the commands' keys as their buttons tell them (each button's shortcut is its
// description), then the others.
QString tastenliste(const QList<QAbstractButton*>& befehle);

// The list in a small dialog of the window, plain text that a screen reader reads when it opens;
// Escape or its button closes it.
void tastenlisteZeigen(QWidget* window, const QString& liste);
