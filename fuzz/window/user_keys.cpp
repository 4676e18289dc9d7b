// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_keys.h"

// The text a key brings along, as a keyboard gives it.
QString keyText(const Key& key) {
    // Ctrl or Alt leaves the key without text whatever it is: Ctrl+Backspace gives none, plain
    // Backspace "\b". Shift and the keypad flag don't count, so keypad * still brings "*".
    if (key.modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return {};
    }
    switch (key.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Asterisk:
        return QStringLiteral("*");
    // Moving keys, F1 and Shift+Tab end here.
    default:
        return {};
    }
}
