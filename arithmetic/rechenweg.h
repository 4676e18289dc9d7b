// SPDX-License-Identifier: GPL-3.0-or-later
// The written working ("Rechenweg") of a result, laid out as German schools teach it, one text
// line per line of the working, each with its kind.
//
// Every number in it is counted, like the result itself: the operations of operations.h and the
// counting steps of counting.h, in the base of the working. A column's sum is a digit string of
// that base too, so its last digit is the digit written and the digits before it are the carry;
// no digit value ever becomes a machine integer.
//
// Layout. The texts are UTF-8; each character, the signs "−" and "·" included, takes one column of
// a fixed-width font, and every line of a working starts at the same left edge. Numbers are
// right-aligned in columns of places, each digit after one blank (so "12" is written " 1 2"), and
// every digit of one place stands in the same column in every line. Trailing blanks are cut.
// - Sum: the two numbers, the second after "+" at the left edge; the carries (Übertrag) in a line
//   of their own, each in the column it is carried into; the rule; the sum.
//       12 + 7, base 8:   "   1 2" / "+    7" / "   1" / "------" / "   2 1"
// - Difference, Abziehen mit Entbündeln: the columns are one character wider (two blanks before
//   each digit), since a mark may have two digits. The Entbündeln line above the numbers shows,
//   over each place the unbundling changed, what that place holds then, written in the base: one
//   less where a bundle was given to the place on the right, the base more ("10" plus the digit)
//   where one was received, both where both. The places keep the first number's value. Then the
//   numbers ("−" at the left edge before the second), the rule and the difference.
//       1000 − 1, base 10:   "  0  9  9 10" / "  1  0  0  0" / "−          1" / "------------" /
//                            "     9  9  9"
// - Product: "1 2 3 · 4 5" first; then one partial product (Teilprodukt) for each digit of the
//   second number, from its highest digit on, the first number times that digit, its last digit
//   under that digit of the first line (a zero digit writes a single 0 there); the rule; the
//   carries of the partial products' sum; the product.
//   A column's carry can have several digits (twenty partial products of nines carry up to 19 in
//   base 10, and more digits in base 2). It is then written downwards in its column, one carry
//   line per digit: the carry lines read from top to bottom in one column give that column's
//   carry highest digit first, and a shorter carry stands in the lower lines, its last digit
//   always in the last carry line. With carries of one digit there is one carry line, as taught.
// - Quotient: "1 2 3 4 : 7 = 1 7 6  Rest 2" first (without the remainder when it is 0, as the
//   quotient's own result). Then each step: the part of the first number taken (Schritt), the
//   multiple of the divisor taken away, "−" right before it (Teilprodukt), the rule under them;
//   then what is left with the next digit brought down (Schritt, the next step's part), and so
//   on; the last remainder (Rest) ends the working. The first part is the shortest run of leading
//   digits that holds the divisor, or the whole number when none does; a quotient digit 0 takes
//   away "−0" as taught ("0 2" is what is left with the next digit after 7 − 7 in 721 : 7).
#pragma once

#include "rechenart.h"

#include <string>
#include <vector>

// The kind of a line, for a screen reader to say before it (its word is the Verlauf's).
enum class Art {
    Zahl,        // an operand line, and the product's first line "123 · 45"
    Uebertrag,   // carries
    Entbuendeln, // the marks of the unbundling (borrowing) above a difference
    Strich,      // the rule
    Teilprodukt, // a partial product, and the multiple a division step takes away
    Ergebnis,    // the result; for a quotient the first line, which holds it
    Schritt, // a division step: the part of the dividend taken, or what is left with the next digit
    Rest,    // the remainder, a quotient's last line
};

struct Zeile {
    Art art;
    std::string text;
    bool operator==(const Zeile&) const = default;
};

// The working of zahl1 and zahl2 under rechenart, counted in base basis: the normalised operands
// the command used (digits of that base, no leading zeros unless the number is 0). Whatever gives
// no result (a message) gives no lines: text that is not such an operand, a base outside
// kleinsteBasis..groessteBasis, a divisor 0, a difference with zahl2 > zahl1. stellenwert holds the
// same value afterwards as before.
std::vector<Zeile> rechenweg(const std::string& zahl1, const std::string& zahl2,
                             Rechenart rechenart, int basis);
