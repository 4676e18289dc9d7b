// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpaltenMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

// A text wrapped at the edge would break its columns, and a screen reader's line would no
// longer be one line of it.
SpaltenMemo::SpaltenMemo(QWidget* parent) : ZeilenMemo(parent, Umbruch::keiner) {}

void SpaltenMemo::keyPressEvent(QKeyEvent* event) {
    const bool ohneAndere = event->modifiers() == Qt::NoModifier;
    const bool schritt = (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left ||
                          event->key() == Qt::Key_Home) &&
                         ohneAndere;
    const bool ende = event->key() == Qt::Key_End && ohneAndere;
    const int vorher = textCursor().position();
    ZeilenMemo::keyPressEvent(event);
    if (ende) {
        emit zeilenEnde();
    }
    // A caret that stays where it was is said by nothing.
    if (schritt && textCursor().position() != vorher) {
        emit zeichenSchritt();
    }
}
