// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion ("Umrechnungsweg"): how a result goes from the base it was worked in
// into another, written out as German schools teach it, one text line per step, each with its
// kind.
//
// - Into base 10, the place-value table (Stellenwerttafel): one line per digit from the highest
//   place, its place value as a power and in base 10, times the digit, gives the digit's value;
//   then the rule and the sum. The values stand right-aligned, so that they add up as a written
//   sum:
//       123 of base 8:   "8² = 64 · 1 = 64" / "8¹ =  8 · 2 = 16" / "8⁰ =  1 · 3 =  3" /
//                        "              ──" / "              83"
// - Out of base 10, continued division (fortlaufende Division) by the target base down to the
//   quotient 0, one line each, then the remainders read from the last to the first:
//       83 into base 2:  "83 : 2 = 41 Rest 1" / "41 : 2 = 20 Rest 1" / … / " 1 : 2 =  0 Rest 1" /
//                        "Reste von unten nach oben gelesen: 1 0 1 0 0 1 1"
// - Between two other bases, both through base 10: the table, then the division of its sum.
// A quotient with a remainder goes part by part, each with its own way. Each way starts with its
// task (Aufgabe) and the whole ends with the result in the target base, written exactly as the
// line of that base among all the bases ("Basis 2: 1010011").
//
// Counted, like every result: the place values are the base counted up in base 10 and multiplied
// there with produkt, a digit's value is a produkt, the sum a summe, a division step a quotient in
// base 10, the exponents counted up from 0. No number ever becomes a machine integer.
//
// Every line is made of pieces, each with the way a screen reader should read it, so that a line
// can be heard as clearly as it is seen: "8 hoch 2 ist 64, mal 1, gibt 64".
#pragma once

#include <string>
#include <vector>

// The kind of a line, for a screen reader to say before it.
enum class Wegart {
    Aufgabe,  // what a way converts, from which base into which
    Stelle,   // a row of the place-value table: one digit's value
    Strich,   // the rule under the table's values
    Summe,    // the table's sum: the number in base 10
    Teilen,   // one step of the continued division
    Ablesen,  // the remainders read from the last to the first
    Ergebnis, // the result in the target base, the last line
    Hinweis,  // the result is in the target base already
};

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

// The German word a screen reader says for a kind: "Aufgabe", "Stelle", "Strich", "Summe",
// "Teilen", "Ablesen", "Ergebnis", "Hinweis".
std::string wegart(Wegart art);

// The way of the result text ergebnis of base von (a number, or a quotient with its remainder, as
// the commands write them) into base nach. Into its own base it is one Hinweis line. A text that
// is no such result (a message) and a base outside kleinsteBasis..groessteBasis give no lines.
// stellenwert holds the same value afterwards as before.
std::vector<Wegzeile> umrechnungsweg(const std::string& ergebnis, int von, int nach);
