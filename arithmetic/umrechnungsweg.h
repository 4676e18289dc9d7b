// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion ("Umrechnungsweg"): how a result goes from the base it was worked in
// into another, as German schools teach it, one step per line of the way, each with its kind and
// the numbers it shows; the words around them are the Verlauf's.
//
// - Into base 10, the place-value table (Stellenwerttafel): one step per digit from the highest
//   place, its place value as a power and in base 10, times the digit, gives the digit's value;
//   then the sum of the values.
// - Out of base 10, continued division (fortlaufende Division) by the target base down to the
//   quotient 0, one step each, then the remainders read from the last to the first.
// - Between two other bases, both through base 10: the table, then the division of its sum.
// A quotient with a remainder goes part by part, each with its own way. Each way starts with its
// task (Aufgabe) and the whole ends with the result in the target base.
//
// Counted, like every result: the place values are the base counted up in base 10 and multiplied
// there with produkt, a digit's value is a produkt, the sum a summe, a division step a quotient in
// base 10, the exponents counted up from 0. No number ever becomes a machine integer.
#pragma once

#include "operations.h"

#include <string>
#include <vector>

// The kind of a step, and what its numbers are (of base 10 unless named otherwise).
enum class Wegart {
    Aufgabe,  // what a way converts: the part, of base von
    Stelle,   // a row of the place-value table: base, exponent, place value, digit (of base von),
              // the digit's value
    Summe,    // the table's sum, the part in base 10
    Teilen,   // one step of the continued division: dividend, base, quotient, remainder
    Ablesen,  // the remainders read from the last to the first: the part in base nach
    Ergebnis, // the result in the target base, the last step: its parts, of base nach
    Hinweis,  // the result is in the target base already: no numbers
};

// Which part of a result an Aufgabe converts.
enum class Ergebnisteil {
    Zahl,     // the number alone
    Quotient, // the quotient before its remainder
    Rest,     // the remainder
};

struct Wegschritt {
    Wegart art;
    std::vector<std::string> zahlen;
    Ergebnisteil teil = Ergebnisteil::Zahl; // an Aufgabe's
    bool operator==(const Wegschritt&) const = default;
};

// The way of ergebnis, a result of base von, into base nach. Into its own base it is one Hinweis.
// A base outside kleinsteBasis..groessteBasis gives no steps. stellenwert holds the same value
// afterwards as before.
std::vector<Wegschritt> umrechnungsweg(const Ergebnis& ergebnis, int von, int nach);
