// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows at a field's edges for a text wider than the field: the margins kept free for them,
// so that they cover no digit, and their drawing after the line edit's own.
#pragma once

#include "OverflowSigns.h"

#include <QRect>

#include <functional>

class QLineEdit;
class QPainter;

class ArrowMargins {
  public:
    // textAreaNow tells where the line edit draws its text, margins included.
    ArrowMargins(QLineEdit& field, std::function<QRect()> textAreaNow);

    // The margins the text needs now; after every change of the text, the font, the style or
    // the size.
    void keepRoom();
    // The arrows for what the line edit, which has just painted, left beyond the view; caret is
    // where it drew its caret.
    void paint(QPainter& painter, const QRect& caret);

    // What of the text lay beyond the field's edges when it was last drawn.
    HiddenText hidden() const { return beyond; }

  private:
    QLineEdit& field;
    std::function<QRect()> textAreaNow;
    HiddenText beyond;
    bool roomBefore = false;
};
