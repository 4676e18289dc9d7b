// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypedKey.h"

#include <QKeyEvent>
#include <QString>

bool isCtrlKeypadCharacter(const QKeyEvent& event) {
    const QString typed = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::ShiftModifier;
    return !typed.isEmpty() && typed.front().category() != QChar::Other_Control &&
           modifiers == (Qt::ControlModifier | Qt::KeypadModifier);
}
