// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beep.h"

#include <QApplication>

namespace {

BeepFunction current = nullptr;

} // namespace

void beep() {
    if (current != nullptr) {
        current();
    } else {
        QApplication::beep();
    }
}

BeepFunction setBeepFunction(BeepFunction function) {
    // Saved before the overwrite, so a caller can pass it back to restore the earlier state,
    // nullptr included.
    const BeepFunction before = current;
    current = function;
    return before;
}
