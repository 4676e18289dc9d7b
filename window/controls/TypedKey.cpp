// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedKey.h"

#include <QKeyEvent>
#include <QString>

bool isWindowCharacter(const QKeyEvent& event) {
    const QString typed = event.text();
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::ShiftModifier;
    // AltGr, where it is Ctrl and Alt at once, types its character.
    return modifiers == (Qt::ControlModifier | Qt::KeypadModifier) ||
           (modifiers & ~Qt::KeypadModifier) == Qt::AltModifier;
}
