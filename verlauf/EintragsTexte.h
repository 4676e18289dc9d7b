// SPDX-License-Identifier: GPL-3.0-or-later
// What is worked out for the entries shown or prepared lately, kept by the entry's count: an
// entry's lines in every base and its working, and its latest way into another base. Shown again,
// by a selection that comes back or a repeated command, the same lines are the same text, which
// the texts keep laid out. Lines are the same at every font, so nothing here depends on one.
#pragma once

#include "Eintrag.h"
#include "MemoZeile.h"
#include "RechenwegMemo.h"

#include <QList>

#include <cstddef>
#include <list>
#include <optional>

class EintragsTexte {
  public:
    // An entry's lines in every base and its working.
    struct Zeilen {
        QList<MemoZeile> basen;
        TRechenwegMemo::Arbeit rechenweg;
    };
    // An entry's way into a base.
    struct Weg {
        int ziel;
        QList<MemoZeile> zeilen;
    };

    // An entry's lines, worked out if they are not kept yet. What is kept for an entry stays
    // where it is while that entry is asked for again, so that its lines outlive a question for
    // its way.
    const Zeilen& zeilenVon(const Eintrag& eintrag, qulonglong nummer);
    // An entry's way into a base, worked out if the entry's kept way goes elsewhere.
    const Weg& wegVon(const Eintrag& eintrag, qulonglong nummer, int ziel);

  private:
    struct Gemacht {
        qulonglong nummer;
        std::optional<Zeilen> zeilen;
        std::optional<Weg> weg;
    };
    // The entry's record, the latest now; a new one in place of the one asked for longest ago.
    Gemacht& fuer(qulonglong nummer);

    // Enough for a selection going back and forth, and small beside the list: a way of forty
    // digits into base 2 has more than a hundred lines, so each entry keeps one way only.
    static constexpr std::size_t hoechstens = 32;
    std::list<Gemacht> gemacht; // the latest first; a list, so that nothing kept moves
};
