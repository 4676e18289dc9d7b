// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion written out in lines, as the Umrechnung text shows them: the
// arithmetic's steps with their words, the values right-aligned so that they add up as a written
// sum and the divisions stand in columns:
//     123 of base 8:   "8² = 64 · 1 = 64" / "8¹ =  8 · 2 = 16" / "8⁰ =  1 · 3 =  3" /
//                      "              ──" / "              83"
//     83 into base 2:  "83 : 2 = 41 Rest 1" / … / " 1 : 2 =  0 Rest 1" /
//                      "Reste von unten nach oben gelesen: 1 0 1 0 0 1 1"
// Each way starts with its task and the whole ends with the result in the target base, written
// as the line of that base among all the bases ("Basis 2: 1010011"). A run of table rows or of
// divisions shares its columns, as wide as its first row needs: the highest place, the largest
// dividend.
//
// Every line is made of pieces, each with the way a screen reader should read it, so that a line
// can be heard as clearly as it is seen: "8 hoch 2 ist 64, mal 1, gibt 64".
#pragma once

#include "umrechnungsweg.h"

#include <string>
#include <vector>

// How a piece of a line is read out.
enum class Lesart {
    Text,    // as it is written: words, and numbers of base 10
    Ziffern, // a number of another base: digit by digit
    Wort,    // a sign, exponent or rule: read as the piece's words (nothing, for a rule)
    Abstand, // blanks that keep the columns: no more than the pause between two words
};

struct Stueck {
    std::string text;
    Lesart lesart;
    std::string gesprochen; // the words of a Wort; empty for the others
    bool operator==(const Stueck&) const = default;
};

struct Wegzeile {
    Wegart art;
    std::vector<Stueck> stuecke;
    // The pieces' texts together: the line as it is shown (UTF-8).
    std::string text() const;
    bool operator==(const Wegzeile&) const = default;
};

// The German word shown and said before a line of each kind: "Aufgabe", "Stelle", "Strich",
// "Summe", "Teilen", "Ablesen", "Ergebnis", "Hinweis".
std::string wegart(Wegart art);

// The lines of the way of ergebnis, a result of base von, into base nach; none for a base outside
// kleinsteBasis..groessteBasis.
std::vector<Wegzeile> wegzeilen(const Ergebnis& ergebnis, int von, int nach);
