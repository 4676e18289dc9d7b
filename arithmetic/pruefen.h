// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a learner's own answer ("Prüfen") against the written working of an entry: the
// first place that is wrong, in the order the working goes, what the working has there, the
// column's or the step's numbers, and the kind of mistake, as data; the words are the Verlauf's.
//
// Everything is read off the working's lines (rechenweg) and the conversion's steps
// (umrechnungsweg): a column's digits and carries, a place's digits of a difference, the partial
// products, a division's multiples and what is left. What the check adds is counted as they are
// (a column's sum, a wrong quotient digit times the divisor); a mistake is named only where the
// learner's digit is exactly what that mistake gives, never guessed. No number becomes a machine
// integer; places and lengths are counts of characters.
//
// The order: a sum, a difference and a product from the units, places counted from 1 there; typed
// partial products first, each from its units, then the product; a quotient's digits from the
// highest place, then the remainder. A place the answer has and the working has not, or the other
// way round, is a digit too many or too few. Leading zeros are allowed, blanks between digits
// too; a quotient is "q Rest r" with any blanks, or q alone when there is no remainder.
#pragma once

#include "operations.h"
#include "rechenart.h"
#include "rechenweg.h"
#include "umrechnungsweg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The most digits one number of an answer may have: the longest result, two operands of 20
// digits multiplied. A longer answer is refused whole.
inline constexpr std::size_t hoechstensStellen = 40;
// The most numbers an answer may hold: the partial products of a 20-digit multiplier and the
// product.
inline constexpr std::size_t hoechstensZahlen = 21;
// The most digits of a converted result: forty nines of base 10 in base 2.
inline constexpr std::size_t hoechstensUmgerechnet = 133;
// The most characters of an answer, blanks included: every digit of hoechstensZahlen numbers with
// a blank after it, and a quotient's "Rest". A field holds no more.
inline constexpr std::size_t hoechstensZeichen = 2 * hoechstensStellen * hoechstensZahlen;

// Whether an answer is longer than any answer can be (see the bounds above), and so refused whole.
bool antwortZuLang(const std::string& antwort);

// The verdict, or what was found first.
enum class Befund {
    Richtig,
    Leer,               // nothing typed
    ZuLang,             // longer than an answer can be
    KeinWeg,            // the entry has no working (a message): nothing to check against
    KeineZiffer,        // a character that is no digit of the base
    ZuViel,             // a digit too many: the answer has a place the working has not
    ZuWenig,            // a digit too few
    Ziffer,             // a wrong digit, no mistake of the kinds below gives it
    Uebertrag,          // a carry forgotten: the column's digits without the carry give it
    WieZehn,            // the column carried as in base 10
    Entbuendeln,        // an unbundling forgotten
    ZweimalEntbuendelt, // an unbundling made twice, or where none was needed
    Teilprodukt,        // a wrong digit of a typed partial product
    Verschoben,         // a typed partial product shifted to a wrong place
    Anzahl,             // not as many partial products as the multiplier has digits
    ZuGross,            // a quotient digit too large: its multiple is larger than the part
    ZuKlein,            // a quotient digit too small: what it leaves still holds the divisor
    RestZuGross,        // a remainder not smaller than the divisor
    Rest,               // a wrong remainder, or none where there is one
    Stellenzeile,       // into base 10: the answer misses exactly one line of the table
};

// Which part of the answer the verdict is about.
enum class Pruefteil { Zahl, Teilprodukt, Quotient, Rest };

// A column of a sum or a product: what stands in it and its sum, digits of the base.
struct Spalte {
    std::vector<std::string> ziffern;   // the digits of the numbers added, top to bottom
    std::vector<std::string> uebertrag; // the carry digits written in it
    std::string summe;                  // all of them added: its last digit is written
    bool operator==(const Spalte&) const = default;
};

// A place of a difference.
struct Abzug {
    std::string ziffer;   // the first number's digit there
    std::string gehalten; // what the place holds after the unbundling ("1 2"), else ziffer
    std::string weg;      // the second number's digit there, empty where it has none
    std::string ergebnis; // gehalten - weg: the digit written
    bool operator==(const Abzug&) const = default;
};

// A step of a division: teil : teiler = ziffer, and what it leaves.
struct Teilung {
    std::string teil;
    std::string teiler;
    std::string ziffer;
    std::string vielfaches; // ziffer · teiler, taken away
    std::string rest;       // teil - vielfaches
    bool operator==(const Teilung&) const = default;
};

// A partial product: zahl · ziffer.
struct Mal {
    std::string zahl;
    std::string ziffer;
    std::string teilprodukt;
    bool operator==(const Mal&) const = default;
};

struct Urteil {
    Befund befund = Befund::Richtig;
    int basis = 0; // the answer's base
    Pruefteil teil = Pruefteil::Zahl;
    std::size_t nummer = 0;  // of a partial product, from 1 at the top; 0 for the others
    std::size_t stelle = 0;  // counted from 1 at the units of the working; 0 for a whole part
    std::string soll;        // the digit the working has there, empty where it has none
    std::string geschrieben; // the answer's character there (UTF-8), empty where it has none

    // The working's step at that place, the one that fits the operation.
    std::optional<Spalte> spalte;
    std::optional<Abzug> abzug;
    std::optional<Mal> mal;
    std::optional<Teilung> teilung;
    // Of a mistake: the column counted in base 10 (WieZehn), the wrong quotient digit times the
    // divisor and what that leaves (ZuGross, ZuKlein), the zeros a partial product was typed
    // with and those its place gives (Verschoben) and the numbers typed (Anzahl).
    std::string zehnerSumme;
    std::string probe;
    std::string probeRest;
    std::size_t nullen = 0;
    std::size_t sollNullen = 0;

    // Of a conversion: the step whose number gives the digit (a division, or into base 10 the
    // sum or the one line of the table that is missing).
    std::optional<Wegschritt> wegschritt;

    // Where the working shows that place: the line's index and the character's (counted in
    // characters, not bytes); none for a conversion and where the working has no such place.
    std::optional<std::size_t> zeile;
    std::optional<std::size_t> zeichen;
    // The lines of the working around it that stand in its columns, the first and the last: the
    // column is marked in these.
    std::size_t rasterVon = 0;
    std::size_t rasterBis = 0;

    bool richtig() const { return befund == Befund::Richtig; }
};

// An entry as the check reads it: the normalised operands, the operation, its base and result.
struct Pruefrechnung {
    std::string zahl1;
    std::string zahl2;
    Rechenart rechenart;
    int basis;
    Ergebnis ergebnis;
};

// The learner's answer (UTF-8) to rechnung, against its working weg (the lines rechenweg gives
// for it, as the Verlauf shows them).
Urteil pruefen(const Pruefrechnung& rechnung, const std::vector<Zeile>& weg,
               const std::string& antwort);
// The same, the working written here.
Urteil pruefen(const Pruefrechnung& rechnung, const std::string& antwort);

// The learner's digits (UTF-8) of ergebnis, a result of base von, in base nach, against the way
// of its conversion; a quotient with its remainder as "q Rest r".
Urteil umrechnungPruefen(const Ergebnis& ergebnis, int von, int nach, const std::string& antwort);
