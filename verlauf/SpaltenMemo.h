// SPDX-License-Identifier: GPL-3.0-or-later
// A memo of lines that keep their columns, the working and the way of a conversion: never
// wrapped, and read by character as it is seen. Left, Right and Home pass over the blanks that
// pad the columns, which a screen reader would say as "Leerzeichen" or, with no words of their
// own, not at all: each press lands on a digit, a sign, a word or the line's end. What is said
// as one (a word, a mark of two digits, a rule) is one stop.
#pragma once

#include "ZeilenMemo.h"

class QKeyEvent;
class QWidget;

class SpaltenMemo : public ZeilenMemo {
    Q_OBJECT

  public:
    explicit SpaltenMemo(QWidget* parent = nullptr);

  signals:
    // Left, Right or Home has moved the caret onto a character, without selecting.
    void zeichenSchritt();
    // End has moved the caret to its line's end, without selecting.
    void zeilenEnde();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Whether the character at a place of the text goes with the one before it, to be passed
    // over with it: besides the characters said as one word, none here.
    virtual bool weiter(int position) const;
};
