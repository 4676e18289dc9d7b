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
// a fixed-width font, and every line of a working starts at the same left edge. Every working
// starts with its task (Aufgabe), which names the base at its end ("  in Basis 8"), so that a
// copy keeps it: the task as a learner copies it ("12 + 7  in Basis 8"), or a quotient's first
// line. The other lines but a quotient's Probe stand on the working's grid: numbers
// right-aligned in columns of places, spaltenbreite() characters each, the digit in the column's
// last character, so that every digit of one place stands in the same column in every line.
// Trailing blanks are cut. Rules are unbroken lines of box-drawing characters ("─").
// - Sum: the task; the two numbers, the second after "+" at the left edge; the carries
//   (Übertrag) in a line of their own, each in the column it is carried into; the rule; the sum.
//       12 + 7, base 8:   "12 + 7  in Basis 8" / "   1 2" / "+    7" / "   1" / "──────" /
//                         "   2 1"
// - Difference, Abziehen mit Entbündeln: the columns are one character wider (two blanks before
//   each digit), since a mark may have two digits. Above the numbers one Entbündeln line for each
//   bundle unbundled, in the order they are: a place that holds less than the digit taken away
//   from it gets a bundle from the next place on the left that has one, and a bundle that has to
//   come from further left is passed on place by place. Each line shows, over the two places it
//   changes, what they hold then, written in the base: the giving place one less, the receiving
//   one the base more ("10" plus its digit). So a place's first state is its digit and the marks
//   in its column, from the top down, what it became; the lowest one is what it holds when its
//   digit is taken away, and the places keep the first number's value. Then the numbers ("−" at
//   the left edge before the second), the rule and the difference.
//       1000 − 1, base 10:   "  0 10" / "     9 10" / "        9 10" / "  1  0  0  0" /
//                            "−          1" / "────────────" / "     9  9  9"
// - Product: the task; the two factors on the grid, "1 2 3 · 4 5" (Zahl), underlined by a rule;
//   then one partial product (Teilprodukt) for each digit of the second number, from its highest
//   digit on, the first number times that digit, its last digit under that digit of the factors
//   line (a zero digit writes a single 0 there); the carries of the partial products' sum; the
//   rule; the product. A one-digit second number has one partial product, the product itself:
//   the product follows the factors' rule at once.
//   Carries, of a sum as of a product, add up column by column: everything that stands in a
//   column, its digits and its carry digits, adds up to the column's sum, whose last digit is
//   the result's digit there and whose other digits are carried each into the column of its
//   place value (a sum of 12 leaves 2, carries 1 into the next column; 102 leaves 2 and carries
//   1 two columns on). A carry digit 0 is not written. The carry digits of one column stand one
//   above the other from the rule upwards, on as few carry lines as the column with the most
//   of them needs: one line wherever no column sum has more than two digits, as taught.
// - Quotient: the task "1 2 3 4 : 7 = 1 7 6  Rest 2" first (without the remainder when it is 0,
//   as the quotient's own result). Then each step: the multiple of the divisor taken away
//   (Vielfaches), "−" right before it, straight under the part of the first number taken, the
//   rule under them; then what is left with the next digit brought down (Schritt, the next
//   step's part), and so on; the last remainder (Rest). The first part is the shortest run of
//   leading digits that holds the divisor; it is read in the task line, not written again. A
//   quotient digit 0 takes away "−0" as taught ("0 2" is what is left with the next digit after
//   7 − 7 in 721 : 7). A first number smaller than the divisor has no steps: "5 : 9 = 0  Rest 5"
//   says it all. The Probe ends every quotient's working: the quotient times the divisor, plus
//   the remainder, counted as every line is, "1 7 6 · 7 + 2 = 1 2 3 2 + 2 = 1 2 3 4", each "="
//   true; it gives the first number again exactly when the quotient and remainder shown are
//   right.
#pragma once

#include "operations.h"
#include "rechenart.h"

#include <cstddef>
#include <string>
#include <vector>

// The kind of a line, for a screen reader to say before it (its word is the Verlauf's).
enum class Art {
    Aufgabe,     // the task, every working's first line: "12 + 7  in Basis 8"
    Zahl,        // an operand line of a sum or a difference, the factors of a product
    Uebertrag,   // carries
    Entbuendeln, // the marks of the unbundling (borrowing) above a difference
    Strich,      // the rule
    Teilprodukt, // a partial product
    Vielfaches,  // the multiple of the divisor that a division step takes away
    Ergebnis,    // the result of a sum, a difference or a product
    Schritt, // a division step: the part of the dividend taken, or what is left with the next digit
    Rest,    // the remainder of a quotient's last step
    Probe,   // the check of a quotient, its last line: quotient · divisor + remainder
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
// same value afterwards as before. The result line, and a quotient's task line, show ergebnis,
// the value the command worked out, as the Verlauf holds it; the lines between are counted here.
std::vector<Zeile> rechenweg(const std::string& zahl1, const std::string& zahl2,
                             Rechenart rechenart, int basis, const Ergebnis& ergebnis);

// A base as every text names it: "Basis 8".
std::string basisGenannt(int basis);

// What a task line ends with: the base it is worked in, "  in Basis 8".
std::string inBasis(int basis);

// The characters of one column of the working's grid: 3 for a difference, whose marks may have
// two digits, 2 for the others.
std::size_t spaltenbreite(Rechenart rechenart);

// The place of each character (UTF-8 sequence) of each line, 1 for the units, 0 where no digit
// stands. On the grid a character has the place of its column, counted from the units column,
// where the result's last digit stands, the same in every line: a carry, a mark of two digits,
// a shifted partial product and a division step all have their column's. In a task line, a
// product's factors and the Probe each number counts its own places; the base's name has none.
std::vector<std::vector<int>> stellen(const std::vector<Zeile>& zeilen, Rechenart rechenart);
