// SPDX-License-Identifier: GPL-3.0-or-later
#include "EintragsTexte.h"

#include "UmrechnungswegMemo.h"

#include <algorithm>

const EintragsTexte::Zeilen& EintragsTexte::zeilenVon(const Eintrag& eintrag, qulonglong nummer) {
    // An entry's lines are worked out when it first shows or is prepared; shown again, by a
    // repeated command or a selection that comes back to it, the same lines are the same text,
    // which the texts keep as they are.
    auto zeilen = eintraege.constFind(nummer);
    if (zeilen == eintraege.constEnd()) {
        if (eintraege.size() >= zeilenHoechstens) {
            eintraege.clear();
        }
        zeilen = eintraege.insert(
            nummer, {basenZeilen(eintrag),
                     TRechenwegMemo::arbeit(eintrag.zahl1, eintrag.zahl2, eintrag.rechenart,
                                            eintrag.basis, eintrag.ergebnis)});
    }
    return *zeilen;
}

const EintragsTexte::Weg& EintragsTexte::wegVon(const Eintrag& eintrag, qulonglong nummer,
                                                int ziel) {
    // Worked out once for an entry and a base, as its working is, while it is one of the last.
    const auto weg = std::find_if(wege.begin(), wege.end(), [&](const Weg& bekannt) {
        return bekannt.nummer == nummer && bekannt.ziel == ziel;
    });
    if (weg != wege.end()) {
        wege.move(weg - wege.begin(), 0);
    } else {
        wege.prepend(
            {nummer, ziel, TUmrechnungswegMemo::weg(eintrag.ergebnis, eintrag.basis, ziel)});
        if (wege.size() > wegeHoechstens) {
            wege.removeLast();
        }
    }
    return wege.front();
}
