// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion written out in lines, as the Umrechnung text shows them: the
// arithmetic's steps with their words. The place-value table as schools draw it, one column for
// each place, right-aligned: the places as powers, their values in base 10, the digits under
// them, each digit's value under its digit; then the sum of the values other than 0 written as a
// sum. The
// divisions stand in columns:
//     123 of base 8:   "8²  8¹  8⁰" / "64   8   1" / " 1   2   3" / "64  16   3" /
//                      "64 + 16 + 3 = 83"
//     83 into base 2:  "83 : 2 = 41 Rest 1" / … / " 1 : 2 =  0 Rest 1" /
//                      "Reste von unten nach oben gelesen: 1 0 1 0 0 1 1"
// Every "=" is true from end to end.
// Each way starts with its task and the whole ends with the result in the target base, written
// as the line of that base among all the bases ("Basis 2: 1010011"). A run of table rows or of
// divisions shares its columns, as wide as its first row needs: the highest place, the largest
// dividend.
//
// Every line is made of pieces, each with the way a screen reader should read it, so that a line
// can be heard as clearly as it is seen: "8 hoch 2, 8 hoch 1, 8 hoch 0", "64 plus 16 plus 3 ist
// 83".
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

// The kind of a line: a step of the way, or a row of the place-value table.
enum class Wegzeilenart {
    Aufgabe,      // what a way converts
    Stellen,      // the table's head: each place as a power of the base
    Stellenwerte, // each place's value in base 10
    Ziffern,      // the digits, each under its place
    Werte,        // each digit's value, the digit times its place's value
    Summe,        // the values added up: the part in base 10
    Teilen,       // one step of the continued division
    Ablesen,      // the remainders read from the last to the first
    Ergebnis,     // the result in the target base
    Hinweis,      // the result is in the target base already
};

struct Wegzeile {
    Wegzeilenart art;
    std::vector<Stueck> stuecke;
    // The pieces' texts together: the line as it is shown (UTF-8).
    std::string text() const;
    bool operator==(const Wegzeile&) const = default;
};

// The German word shown and said before a line of each kind: "Aufgabe", "Stelle",
// "Stellenwert", "Ziffer", "Wert", "Summe", "Teilen", "Ablesen", "Ergebnis", "Hinweis".
std::string wegart(Wegzeilenart art);

// The lines of the way of ergebnis, a result of base von, into base nach; none for a base outside
// kleinsteBasis..groessteBasis.
std::vector<Wegzeile> wegzeilen(const Ergebnis& ergebnis, int von, int nach);
