// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrittenText.h"

#include <QLineEdit>
#include <QString>

// Compares before writing, and places the caret only after setText, which itself moves it to the
// end.
bool writeText(QLineEdit& field, const QString& text) {
    if (text == field.text()) {
        return false;
    }
    field.setText(text);
    field.setCursorPosition(field.isReadOnly() ? 0 : static_cast<int>(text.size()));
    return true;
}
