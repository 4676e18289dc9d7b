// SPDX-License-Identifier: GPL-3.0-or-later
// While a screen reader listens for keys, Qt's bridge holds each key the user types until the
// screen reader has seen it, but lets a mouse click through at once: a click on a command button
// quickly after typing would run the command before the last digits have reached their field.
#pragma once

#include <QList>

class QAbstractButton;

// From now on, a click on one of the buttons acts only once the screen reader has seen every key
// typed before it, and before any key typed after it.
void holdClicksBehindKeys(const QList<QAbstractButton*>& buttons);
