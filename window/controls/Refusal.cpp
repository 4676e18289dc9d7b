// SPDX-License-Identifier: GPL-3.0-or-later
#include "Refusal.h"

#include "Beep.h"

Refusals& Refusals::all() {
    // Built at the first call and kept until the program ends, so connections to it last.
    static Refusals refusals;
    return refusals;
}

void refuse(QWidget* control, const QString& reason) {
    beep();
    emit Refusals::all().refused(control, reason);
}
