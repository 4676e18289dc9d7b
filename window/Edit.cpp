// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edit.h"

// Decodes 8-bit strings before comparing, so equal text is left alone and new text shows its
// start.
Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::setText8(const std::string& bytes) {
    const QString text = fromEightBit(bytes);
    if (text == this->text()) {
        return;
    }
    setText(text);
    setCursorPosition(0);
}
