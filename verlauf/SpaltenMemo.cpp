// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpaltenMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

// A text wrapped at the edge would break its columns, and a screen reader's line would no
// longer be one line of it.
SpaltenMemo::SpaltenMemo(QWidget* parent) : ZeilenMemo(parent, Umbruch::keiner) {}

bool SpaltenMemo::weiter(int /*position*/) const {
    return false;
}

void SpaltenMemo::keyPressEvent(QKeyEvent* event) {
    const bool ohneAndere = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool schritt =
        (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) && ohneAndere;
    // Home lands where the line's first digit or sign stands, past the columns' padding.
    const bool anfang = event->key() == Qt::Key_Home && ohneAndere;
    const bool ende = event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier;
    const int vorher = textCursor().position();
    ZeilenMemo::keyPressEvent(event);
    if (ende) {
        emit zeilenEnde();
    }
    if (!schritt && !anfang) {
        return;
    }
    const bool links = event->key() == Qt::Key_Left;
    const auto richtung = links ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter;
    const auto anker = (event->modifiers() & Qt::ShiftModifier) != 0 ? QTextCursor::KeepAnchor
                                                                     : QTextCursor::MoveAnchor;
    QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    // A blank at the caret is the one a screen reader would say; the line's end is never one.
    // A character said with the one before it (its words start where that one's do) is passed
    // with it: Right goes past it, Left on to the first of them.
    const auto mitVorigem = [&](int bei) {
        return bei > 0 && text.at(bei - 1) != QChar::LineFeed &&
               gesprochenBei(bei) == gesprochenBei(bei - 1);
    };
    const auto vorbei = [&] {
        const int bei = cursor.position();
        return bei < text.size() && text.at(bei) != QChar::LineFeed &&
               (text.at(bei) == u' ' || (schritt && (weiter(bei) || mitVorigem(bei))));
    };
    while (vorbei() && cursor.movePosition(richtung, anker)) {
    }
    setTextCursor(cursor);
    // A caret that stays where it was is said by nothing.
    if (anker == QTextCursor::MoveAnchor && cursor.position() != vorher) {
        emit zeichenSchritt();
    }
}
