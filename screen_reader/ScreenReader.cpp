// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReader.h"

#include "Announcement.h"
#include "ClicksBehindKeys.h"
#include "DigitPlace.h"
#include "EditAccessibility.h"
#include "EditReplies.h"
#include "ListAccessibility.h"
#include "MemoAccessibility.h"
#include "MenuFocus.h"
#include "SpinEditAccessibility.h"
#include "SpokenNumber.h"
#include "SpokenText.h"
#include "VerlaufConfirmation.h"
#include "WindowAccessibility.h"

#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Tasten.h"
#include "Tastenliste.h"
#include "VerlaufPanel.h"

#include <QLabel>

namespace {

// Why the check failed, to follow "Eingabe unkorrekt": for each field it found wrong, the first
// character that is no digit of the base; empty after any other outcome.
QString checkReason(const TQuadrivelmontaxierForm& form) {
    QStringList spoken;
    for (const QString& line : form.pruefung()) {
        spoken << sprechbar(line);
    }
    return spoken.join(QStringLiteral(". "));
}

QString outcome(const TQuadrivelmontaxierForm& form) {
    // The result's digits are of the base the command worked in, whatever the base field shows
    // later.
    setSpokenBase(form.ErgebnisEdit, form.ausgang().basis);
    const QString spoken = spokenResult(form.ErgebnisEdit->accessibleName(), form.ausgang());
    const QString reason = checkReason(form);
    return reason.isEmpty() ? spoken : spoken + QStringLiteral(". ") + reason;
}

} // namespace

void installScreenReaderInterfaces() {
    installWindowAccessibility();
    installEditAccessibility();
    installMemoAccessibility();
    installSpinEditAccessibility();
    installAnnouncementAccessibility();
    answerEditsOnTheBus();
    keepMenusFromActivatingWindows();
}

void attachScreenReader(TQuadrivelmontaxierForm& form) {
    for (Edit* field : {form.Zahl1Edit, form.Zahl2Edit, form.ErgebnisEdit}) {
        keepFocusChangeQuiet(field);
    }
    describeBaseInForce({form.Zahl1Edit, form.Zahl2Edit}, form.StellenwertSpinEdit);
    // Its key; the tooltip names the field as well, which a screen reader says already, and
    // its bounds, which would make its focus twice as long to hear and which a refusal tells.
    form.StellenwertSpinEdit->setAccessibleDescription(tasten::stellenwert().tasten);
    // A screen reader's review of the window's lines reads the caption as it is named, and says
    // its colon as a word: it is named as the field is, without one.
    form.Label1->setAccessibleName(form.StellenwertSpinEdit->accessibleName());
    reportCurrentEntryOnFocus(&form);

    auto* announcement = new Announcement(&form);
    // Each refusal after its beep; within a command, before the command's outcome.
    QObject::connect(&Refusals::all(), &Refusals::refused, announcement,
                     [&form, announcement](QWidget* control, const QString& reason) {
                         if (form.isAncestorOf(control)) {
                             announcement->tell(sprechbar(reason));
                         }
                     });
    // A command puts the base field's unfinished text back to the base it works in.
    QObject::connect(form.StellenwertSpinEdit, &SpinEdit::basePutBack, announcement,
                     [&form, announcement](int base) {
                         announcement->tell(form.StellenwertSpinEdit->accessibleName() +
                                            QLatin1Char(' ') + QString::number(base));
                     });
    confirmVerlaufActions(form, announcement);
    // The working's text is made with the panel, when it first opens.
    QObject::connect(form.VerlaufPanel, &TVerlaufPanel::gebaut, form.VerlaufPanel,
                     [&form] { sayDigitPlaces(form.VerlaufPanel->RechenwegMemo); });
    tastenlisteSprechweise(sprechbar);
    holdClicksBehindKeys(form.befehlsKnoepfe());
    // Connected after the window's own commands, so each announcement comes once they are done.
    announceOutcomes(announcement, form.befehlsKnoepfe(), [&form] { return outcome(form); });
}
