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
#include "VerlaufPruefen.h"
#include "Wortlaut.h"

#include <QLabel>

// Turns signals of the form and its Verlauf panel into speech through one Announcement, which is
// also the context object of each connection: once it is destroyed, no lambda runs with a dangling
// pointer. The words are put together when a signal arrives, from what the field, entry or panel
// holds then. Call it once, before the panel emits gebaut: a second call would double the
// connections, a late one would miss those to Pruefen.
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
            // The digits are spoken in the entry's own base, whatever base the fields hold by now.
            announcement->announce(nachName(
                QStringLiteral("Kopiert"),
                inBasisGesprochen(fromEightBit(ergebnistext(eintrag.ergebnis)), eintrag.basis)));
        });
    QObject::connect(panel, &TVerlaufPanel::geloescht, announcement,
                     [announcement, panel](const Eintrag& eintrag) {
                         // Asked for only now, so the selection must have moved on before
                         // geloescht is emitted; with nothing selected, the hint label's text is
                         // spoken instead.
                         const std::optional<Eintrag> jetzt = panel->gewaehlt();
                         announcement->announceFollowedBy(
                             nachName(QStringLiteral("Gelöscht"), eintragGesprochen(eintrag)),
                             jetzt ? eintragGesprochen(*jetzt) : panel->HinweisLabel->text());
                     });
    // A check's verdict, and a refused answer, as the outcome of Return or of the paste: the
    // focus stays in the field, whose text did not change.
    QObject::connect(panel, &TVerlaufPanel::gebaut, announcement, [announcement, panel] {
        // Pruefen is first touched here, once gebaut reports it; each further gebaut for the same
        // object would connect it again.
        QObject::connect(panel->Pruefen, &TVerlaufPruefen::gesagt, announcement,
                         &Announcement::announce);
        QObject::connect(
            panel->Pruefen, &TVerlaufPruefen::abgelehnt, announcement,
            [announcement](const QString& grund) { announcement->tell(sprechbar(grund)); });
    });
    QObject::connect(panel, &TVerlaufPanel::geleert, announcement,
                     [announcement] { announcement->announce(QStringLiteral("Verlauf geleert")); });
}
