// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufConfirmation.h"

#include "Announcement.h"
#include "EditAccessibility.h"
#include "SpokenNumber.h"
#include "SpokenText.h"

#include "Edit.h"
#include "EightBit.h"
#include "QuadrivelmontaxierUnit.h"
#include "VerlaufPanel.h"
#include "Wortlaut.h"

#include <QLabel>

// Connects the form's signal and three of the panel's to announcement, so that each action is
// spoken once when its signal arrives. Numbers go through inBasisGesprochen with the base they
// were written in: that of the field after a transfer, that of the entry after a copy. With
// announcement as the context object, Qt drops the connections when it is destroyed.
void confirmVerlaufActions(TQuadrivelmontaxierForm& form, Announcement* announcement) {
    TVerlaufPanel* panel = form.VerlaufPanel;
    QObject::connect(&form, &TQuadrivelmontaxierForm::alsZahlUebernommen, announcement,
                     [announcement](Edit* field) {
                         announcement->announce(
                             nachName(field->accessibleName(),
                                      inBasisGesprochen(field->text(), spokenBase(*field))));
                     });
    QObject::connect(
        panel, &TVerlaufPanel::kopiert, announcement, [announcement](const Eintrag& eintrag) {
            announcement->announce(nachName(
                QStringLiteral("Kopiert"),
                inBasisGesprochen(fromEightBit(ergebnistext(eintrag.ergebnis)), eintrag.basis)));
        });
    QObject::connect(panel, &TVerlaufPanel::geloescht, announcement,
                     [announcement, panel](const Eintrag& eintrag) {
                         // The selection is read while the signal is handled, so the panel must
                         // have settled it before emitting geloescht. With nothing selected, the
                         // text of HinweisLabel is spoken instead.
                         const std::optional<Eintrag> jetzt = panel->gewaehlt();
                         announcement->announce(
                             nachName(QStringLiteral("Gelöscht"), eintragGesprochen(eintrag)) +
                             QStringLiteral(". ") +
                             (jetzt ? eintragGesprochen(*jetzt) : panel->HinweisLabel->text()));
                     });
    QObject::connect(panel, &TVerlaufPanel::geleert, announcement,
                     [announcement] { announcement->announce(QStringLiteral("Verlauf geleert")); });
}
