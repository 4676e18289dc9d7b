// SPDX-License-Identifier: GPL-3.0-or-later
// What is worked out for the entries shown or prepared lately, kept by the entry's count: an
// entry's lines in every base and its working, and its ways into other bases. Shown again, by a
// selection that comes back or a repeated command, the same lines are the same text, which the
// texts keep laid out. Lines are the same at every font, so nothing here depends on one.
#pragma once

#include "Eintrag.h"
#include "MemoZeile.h"
#include "RechenwegMemo.h"

#include <QHash>
#include <QList>

class EintragsTexte {
  public:
    // An entry's lines in every base and its working.
    struct Zeilen {
        QList<MemoZeile> basen;
        TRechenwegMemo::Arbeit rechenweg;
    };
    // An entry's way into a base.
    struct Weg {
        qulonglong nummer;
        int ziel;
        QList<MemoZeile> zeilen;
    };

    // An entry's lines, worked out if they are not kept yet.
    const Zeilen& zeilenVon(const Eintrag& eintrag, qulonglong nummer);
    // An entry's way into a base, worked out if it is not kept yet, and kept as the latest.
    const Weg& wegVon(const Eintrag& eintrag, qulonglong nummer, int ziel);

  private:
    // Enough for a selection going back and forth, and small beside the list.
    static constexpr qsizetype zeilenHoechstens = 32;
    QHash<qulonglong, Zeilen> eintraege;
    // A way of forty digits into base 2 has more than a hundred lines, so fewer are kept than
    // entries' lines: enough for a selection going back and forth, as many as the way's text
    // keeps laid out.
    static constexpr qsizetype wegeHoechstens = 4;
    QList<Weg> wege; // the latest first
};
