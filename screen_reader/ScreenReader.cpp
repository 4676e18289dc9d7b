// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReader.h"

#include "Announcement.h"
#include "EditAccessibility.h"
#include "MemoAccessibility.h"
#include "WindowAccessibility.h"

#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "SpeedButton.h"

void installScreenReaderInterfaces() {
    installWindowAccessibility();
    installEditAccessibility();
    installMemoAccessibility();
    installAnnouncementAccessibility();
}

void attachScreenReader(TQuadrivelmontaxierForm& form) {
    for (Edit* field : {form.Zahl1Edit, form.Zahl2Edit, form.ErgebnisEdit}) {
        keepFocusChangeQuiet(field);
    }
    const QList<QAbstractButton*> commands{form.PlusSpeedButton, form.MinusSpeedButton,
                                           form.MalSpeedButton, form.DurchSpeedButton};
    // Connected after the window's own commands, so each announcement comes once they are done.
    announceOutcomes(&form, commands, form.ErgebnisEdit);
    describeCommandKeys({form.Zahl1Edit, form.Zahl2Edit}, commands);
}
