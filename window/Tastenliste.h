// SPDX-License-Identifier: GPL-3.0-or-later
// The list of all keys that F1 shows.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// One line per key: the commands' keys as their buttons tell them (each button's shortcut is its
// description), then the others.
QString tastenliste(const QList<QAbstractButton*>& befehle);

// The list in a small dialog of the window, one line of the list for each line, which the arrow
// keys move through; Escape or its button closes it.
void tastenlisteZeigen(QWidget* window, const QString& liste);

// How a screen reader should say each line of the list, set by whoever speaks for the window;
// without it, each line is said as shown.
void tastenlisteSprechweise(const std::function<QString(const QString&)>& gesprochen);
