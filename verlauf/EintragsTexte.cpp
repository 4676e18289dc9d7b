// SPDX-License-Identifier: GPL-3.0-or-later
#include "EintragsTexte.h"

#include "UmrechnungswegMemo.h"

#include <algorithm>

EintragsTexte::Gemacht& EintragsTexte::fuer(qulonglong nummer) {
    const auto bekannt = std::find_if(gemacht.begin(), gemacht.end(), [&](const Gemacht& eintrag) {
        return eintrag.nummer == nummer;
    });
    if (bekannt != gemacht.end()) {
        gemacht.splice(gemacht.begin(), gemacht, bekannt);
    } else {
        gemacht.push_front({nummer, std::nullopt, std::nullopt});
        if (gemacht.size() > hoechstens) {
            gemacht.pop_back();
        }
    }
    return gemacht.front();
}

const EintragsTexte::Zeilen& EintragsTexte::zeilenVon(const Eintrag& eintrag, qulonglong nummer) {
    // An entry's lines are worked out when it first shows or is prepared; shown again, by a
    // repeated command or a selection that comes back to it, the same lines are the same text,
    // which the texts keep as they are.
    Gemacht& bekannt = fuer(nummer);
    if (!bekannt.zeilen) {
        bekannt.zeilen =
            Zeilen{basenZeilen(eintrag),
                   TRechenwegMemo::arbeit(eintrag.zahl1, eintrag.zahl2, eintrag.rechenart,
                                          eintrag.basis, eintrag.ergebnis)};
    }
    return *bekannt.zeilen;
}

const EintragsTexte::Weg& EintragsTexte::wegVon(const Eintrag& eintrag, qulonglong nummer,
                                                int ziel) {
    // Worked out once for an entry and a base, as its working is, while it is one of the last.
    Gemacht& bekannt = fuer(nummer);
    if (!bekannt.weg || bekannt.weg->ziel != ziel) {
        bekannt.weg = Weg{ziel, TUmrechnungswegMemo::weg(eintrag.ergebnis, eintrag.basis, ziel)};
    }
    return *bekannt.weg;
}
