// SPDX-License-Identifier: GPL-3.0-or-later
// One result of the run as the Verlauf keeps it: what was worked out, in which base, and the
// texts that show it.
#pragma once

#include "MemoZeile.h"

#include "operations.h"
#include "rechenweg.h"

#include <QString>
#include <QStringList>

#include <string>

struct Eintrag {
    std::string zahl1; // normalised, as the command read it
    std::string zahl2;
    Rechenart rechenart;
    int basis; // the base it was worked in
    Ergebnis ergebnis;

    bool operator==(const Eintrag&) const = default;
};

// "12 + 3 = 15 (Basis 8)", "100 : 7 = 14  Rest 2 (Basis 10)".
QString eintragText(const Eintrag& eintrag);

// The entry as a screen reader should say it: outside base 10 every digit on its own, since
// "1010" of base 2 is no thousand and ten, the signs as words ("mal") and the base after a
// pause: "1 2 plus 7 ist 2 1, Basis 8".
QString eintragGesprochen(const Eintrag& eintrag);

// The entry's result in every base from 2 to 10, lowest first, a quotient part by part, counted
// as the conversion counts: "Basis 2: 1111", and "Basis 8 (gerechnet): 17" for the entry's own
// base; a number of more than four digits in groups from the right, of four digits in base 2
// and of three in the others, with a thin space between them ("Basis 10: 65 536"); spoken
// without them, the value's digits one by one outside base 10, after a pause where the head has
// its colon: "Basis 2, 1 1 1 1", "Basis 8, gerechnet, 1 7".
QList<MemoZeile> basenZeilen(const Eintrag& eintrag);

// The digits in each group of a number of so many digits, counted from the right, as the lines of
// the bases show it: four in base 2, three in the others, all of a number of up to four digits.
qsizetype ziffernGruppe(qsizetype stellen, int basis);

// The entry's value written in the given base: the number, or of a quotient the quotient.
std::string wertInBasis(const Eintrag& eintrag, int basis);
