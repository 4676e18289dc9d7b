// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit whose text the calculator reads and writes as 8-bit strings.
#pragma once

#include "EightBit.h"

#include <QLineEdit>
#include <QString>

#include <string>

class Edit : public QLineEdit {
    Q_OBJECT

  public:
    explicit Edit(QWidget* parent = nullptr);

    std::string text8() const { return toEightBit(text()); }
    // As the platform's edit control does: a text that differs is written and then shown from its
    // first character, caret there and nothing selected; an equal text is not written at all, so
    // the field's undo history and caret stay as they were.
    void setText8(const std::string& bytes);
};
