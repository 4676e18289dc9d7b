// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations on normalised operands (digits of the current base, no leading zeros
// unless the number is 0), assembled from nothing but the counting steps. Each checks its needs
// at entry and stops the program when a caller broke one.
//
// The product counts the first number in shifted to each place of the second, as often as that
// place's digit says; the quotient takes the shifted divisor away as often as it fits and counts
// the quotient up at that place. So a product or quotient of 20-digit numbers takes at most
// 9 × 20 passes, where counting once per unit of the second number would take up to 10^20.
#pragma once

#include <string>

// What stands between a quotient and its remainder: "14  Rest 2". Its one home.
inline const std::string restTrenner = "  Rest ";

// A result as digits, before anything shows it: a number, or a quotient and the remainder it
// leaves. Both normalised; a remainder of 0 is none, as the quotient's text writes none.
struct Ergebnis {
    std::string zahl;   // the number, or the quotient
    std::string rest{}; // empty when there is no remainder

    bool operator==(const Ergebnis&) const = default;
};

// The text the result field shows for it: "15", "14  Rest 2".
std::string ergebnistext(const Ergebnis& ergebnis);

std::string summe(const std::string& zahl1, const std::string& zahl2);

// Whether zahl1 < zahl2, both normalised: a longer number is the larger, and at equal lengths
// comparing the characters compares the values.
bool kleiner(const std::string& zahl1, const std::string& zahl2);

// Needs zahl1 >= zahl2.
std::string differenz(const std::string& zahl1, const std::string& zahl2);

std::string produkt(const std::string& zahl1, const std::string& zahl2);

// Needs zahl2 != "0". The quotient and its remainder.
Ergebnis teilen(const std::string& zahl1, const std::string& zahl2);
