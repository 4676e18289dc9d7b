// SPDX-License-Identifier: GPL-3.0-or-later
// A memo of lines that keep their columns, the working and the way of a conversion: never
// wrapped, and read by character as it is seen: what is said as one (a word, a mark of two
// digits, a rule) is one stop, and the blanks that pad the columns are passed over.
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
};
