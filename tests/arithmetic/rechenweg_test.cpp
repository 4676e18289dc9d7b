// SPDX-License-Identifier: GPL-3.0-or-later
// The written working: a table of small workings written out in full, and random operands in
// every base whose every partial product, division step, carry and borrow is checked against
// GMP and against the operation's own result, the carries as a learner adds them, column by
// column.
#include "base_guard.h"
#include "counting.h"
#include "gmp_number.h"
#include "operation_result.h"
#include "operations.h"
#include "random_operand.h"
#include "rechenweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct WorkingCase {
    int base;
    std::string zahl1;
    std::string zahl2;
    Rechenart rechenart;
    std::vector<Zeile> zeilen;
};

std::string shown(const std::vector<Zeile>& zeilen) {
    std::string text;
    for (const Zeile& z : zeilen) {
        text += std::to_string(static_cast<int>(z.art)) + ": \"" + z.text + "\"\n";
    }
    return text;
}

TEST(Rechenweg, SmallWorkingsWrittenOutInFull) {
    using enum Art;
    // clang-format off
    const std::vector<WorkingCase> cases{
        // the example: one carry; the task names its base
        {8, "12", "7", Rechenart::Summe, {
            {Aufgabe,     "12 + 7  in Basis 8"},
            {Zahl,        "   1 2"},
            {Zahl,        "+    7"},
            {Uebertrag,   "   1"},
            {Strich,      "──────"},
            {Ergebnis,    "   2 1"},
        }},
        // a carry that runs through every place into a new one
        {8, "777", "1", Rechenart::Summe, {
            {Aufgabe,     "777 + 1  in Basis 8"},
            {Zahl,        "   7 7 7"},
            {Zahl,        "+      1"},
            {Uebertrag,   " 1 1 1"},
            {Strich,      "────────"},
            {Ergebnis,    " 1 0 0 0"},
        }},
        // one-digit operands
        {8, "7", "7", Rechenart::Summe, {
            {Aufgabe,     "7 + 7  in Basis 8"},
            {Zahl,        "   7"},
            {Zahl,        "+  7"},
            {Uebertrag,   " 1"},
            {Strich,      "────"},
            {Ergebnis,    " 1 6"},
        }},
        // nothing to carry: no carry line
        {2, "0", "0", Rechenart::Summe, {
            {Aufgabe,     "0 + 0  in Basis 2"},
            {Zahl,        "   0"},
            {Zahl,        "+  0"},
            {Strich,      "────"},
            {Ergebnis,    "   0"},
        }},
        // a borrow chain, one bundle at a time: each zero place gets one and passes one on
        {10, "1000", "1", Rechenart::Differenz, {
            {Aufgabe,     "1000 − 1  in Basis 10"},
            {Entbuendeln, "  0 10"},
            {Entbuendeln, "     9 10"},
            {Entbuendeln, "        9 10"},
            {Zahl,        "  1  0  0  0"},
            {Zahl,        "−          1"},
            {Strich,      "────────────"},
            {Ergebnis,    "     9  9  9"},
        }},
        // the same chain in base 2, where the base is "10" too
        {2, "1000", "1", Rechenart::Differenz, {
            {Aufgabe,     "1000 − 1  in Basis 2"},
            {Entbuendeln, "  0 10"},
            {Entbuendeln, "     1 10"},
            {Entbuendeln, "        1 10"},
            {Zahl,        "  1  0  0  0"},
            {Zahl,        "−          1"},
            {Strich,      "────────────"},
            {Ergebnis,    "     1  1  1"},
        }},
        // a place that gives a bundle and then gets one itself: first 0, then 10
        {2, "1010", "11", Rechenart::Differenz, {
            {Aufgabe,     "1010 − 11  in Basis 2"},
            {Entbuendeln, "        0 10"},
            {Entbuendeln, "  0 10"},
            {Entbuendeln, "     1 10"},
            {Zahl,        "  1  0  1  0"},
            {Zahl,        "−       1  1"},
            {Strich,      "────────────"},
            {Ergebnis,    "     1  1  1"},
        }},
        // the same in base 3: the 1 over the second place becomes 0, then 10
        {3, "2101", "1222", Rechenart::Differenz, {
            {Aufgabe,     "2101 − 1222  in Basis 3"},
            {Entbuendeln, "     0 10"},
            {Entbuendeln, "        2 11"},
            {Entbuendeln, "  1 10"},
            {Zahl,        "  2  1  0  1"},
            {Zahl,        "− 1  2  2  2"},
            {Strich,      "────────────"},
            {Ergebnis,    "     1  0  2"},
        }},
        // one bundle
        {10, "52", "17", Rechenart::Differenz, {
            {Aufgabe,     "52 − 17  in Basis 10"},
            {Entbuendeln, "  4 12"},
            {Zahl,        "  5  2"},
            {Zahl,        "− 1  7"},
            {Strich,      "──────"},
            {Ergebnis,    "  3  5"},
        }},
        // one-digit operands, no borrow: no Entbündeln line
        {6, "5", "3", Rechenart::Differenz, {
            {Aufgabe,     "5 − 3  in Basis 6"},
            {Zahl,        "  5"},
            {Zahl,        "− 3"},
            {Strich,      "───"},
            {Ergebnis,    "  2"},
        }},
        // the difference 0
        {3, "100", "100", Rechenart::Differenz, {
            {Aufgabe,     "100 − 100  in Basis 3"},
            {Zahl,        "  1  0  0"},
            {Zahl,        "− 1  0  0"},
            {Strich,      "─────────"},
            {Ergebnis,    "        0"},
        }},
        // two partial products, one carry
        {10, "123", "45", Rechenart::Produkt, {
            {Aufgabe,     "123 · 45  in Basis 10"},
            {Zahl,        " 1 2 3 · 4 5"},
            {Strich,      "────────────"},
            {Teilprodukt, "     4 9 2"},
            {Teilprodukt, "       6 1 5"},
            {Uebertrag,   "     1"},
            {Strich,      "    ────────"},
            {Ergebnis,    "     5 5 3 5"},
        }},
        // a zero digit in the multiplier writes a single 0 at its place
        {10, "123", "405", Rechenart::Produkt, {
            {Aufgabe,     "123 · 405  in Basis 10"},
            {Zahl,        " 1 2 3 · 4 0 5"},
            {Strich,      "──────────────"},
            {Teilprodukt, "     4 9 2"},
            {Teilprodukt, "           0"},
            {Teilprodukt, "         6 1 5"},
            {Strich,      "    ──────────"},
            {Ergebnis,    "     4 9 8 1 5"},
        }},
        // a column sum of 100 (four) carries its 1 two places on, where two carry digits meet
        // and take two carry lines
        {2, "111", "111", Rechenart::Produkt, {
            {Aufgabe,     "111 · 111  in Basis 2"},
            {Zahl,        " 1 1 1 · 1 1 1"},
            {Strich,      "──────────────"},
            {Teilprodukt, "     1 1 1"},
            {Teilprodukt, "       1 1 1"},
            {Teilprodukt, "         1 1 1"},
            {Uebertrag,   "     1"},
            {Uebertrag,   "   1 1   1"},
            {Strich,      "  ────────────"},
            {Ergebnis,    "   1 1 0 0 0 1"},
        }},
        // a one-digit multiplier: its one partial product is the product, written once
        {10, "123", "4", Rechenart::Produkt, {
            {Aufgabe,     "123 · 4  in Basis 10"},
            {Zahl,        " 1 2 3 · 4"},
            {Strich,      "──────────"},
            {Ergebnis,    "     4 9 2"},
        }},
        // one-digit operands
        {5, "3", "4", Rechenart::Produkt, {
            {Aufgabe,     "3 · 4  in Basis 5"},
            {Zahl,        " 3 · 4"},
            {Strich,      "──────"},
            {Ergebnis,    "   2 2"},
        }},
        // zero times
        {7, "0", "5", Rechenart::Produkt, {
            {Aufgabe,     "0 · 5  in Basis 7"},
            {Zahl,        " 0 · 5"},
            {Strich,      "──────"},
            {Ergebnis,    "     0"},
        }},
        // the quotient with its remainder, and the Probe
        {10, "1234", "7", Rechenart::Quotient, {
            {Aufgabe,     " 1 2 3 4 : 7 = 1 7 6  Rest 2  in Basis 10"},
            {Vielfaches,  "  −7"},
            {Strich,      "────"},
            {Schritt,     "   5 3"},
            {Vielfaches,  "  −4 9"},
            {Strich,      "  ────"},
            {Schritt,     "     4 4"},
            {Vielfaches,  "    −4 2"},
            {Strich,      "    ────"},
            {Rest,        "       2"},
            {Probe,       " 1 7 6 · 7 + 2 = 1 2 3 2 + 2 = 1 2 3 4"},
        }},
        // a zero digit in the quotient, and no remainder
        {10, "721", "7", Rechenart::Quotient, {
            {Aufgabe,     " 7 2 1 : 7 = 1 0 3  in Basis 10"},
            {Vielfaches,  "−7"},
            {Strich,      "──"},
            {Schritt,     " 0 2"},
            {Vielfaches,  "  −0"},
            {Strich,      "────"},
            {Schritt,     "   2 1"},
            {Vielfaches,  "  −2 1"},
            {Strich,      "  ────"},
            {Rest,        "     0"},
            {Probe,       " 1 0 3 · 7 = 7 2 1"},
        }},
        // one-digit operands
        {5, "4", "3", Rechenart::Quotient, {
            {Aufgabe,     " 4 : 3 = 1  Rest 1  in Basis 5"},
            {Vielfaches,  "−3"},
            {Strich,      "──"},
            {Rest,        " 1"},
            {Probe,       " 1 · 3 + 1 = 3 + 1 = 4"},
        }},
        // a dividend smaller than the divisor: the task line says all
        {10, "5", "9", Rechenart::Quotient, {
            {Aufgabe,     "5 : 9 = 0  Rest 5  in Basis 10"},
            {Probe,       "0 · 9 + 5 = 0 + 5 = 5"},
        }},
        {10, "0", "7", Rechenart::Quotient, {
            {Aufgabe,     "0 : 7 = 0  in Basis 10"},
            {Probe,       "0 · 7 = 0"},
        }},
        // a two-digit divisor and a zero digit at the end
        {3, "2021", "12", Rechenart::Quotient, {
            {Aufgabe,     " 2 0 2 1 : 1 2 = 1 1 0  Rest 1  in Basis 3"},
            {Vielfaches,  "−1 2"},
            {Strich,      "────"},
            {Schritt,     "   1 2"},
            {Vielfaches,  "  −1 2"},
            {Strich,      "  ────"},
            {Schritt,     "     0 1"},
            {Vielfaches,  "      −0"},
            {Strich,      "    ────"},
            {Rest,        "       1"},
            {Probe,       " 1 1 0 · 1 2 + 1 = 2 0 2 0 + 1 = 2 0 2 1"},
        }},
    };
    // clang-format on
    for (const auto& c : cases) {
        const BaseGuard base(5);
        const std::vector<Zeile> zeilen =
            rechenweg(c.zahl1, c.zahl2, c.rechenart, c.base,
                      ergebnisVon(c.zahl1, c.zahl2, c.rechenart, c.base));
        EXPECT_EQ(zeilen, c.zeilen)
            << "base " << c.base << ": " << c.zahl1 << ", " << c.zahl2 << "\n"
            << shown(zeilen);
        EXPECT_EQ(stellenwert, 5);
    }
}

// The result line shows the value the command worked out, as the Verlauf holds it, not one
// counted again; the lines between stay counted from the operands. A value other than the
// operation's makes the difference visible.
// A value that no result of the operands can be would stand outside the working's columns: it
// gets no working rather than being written past them.
TEST(Rechenweg, AValueThatCannotBeTheResultGetsNoWorking) {
    struct Case {
        std::string zahl1;
        std::string zahl2;
        Rechenart rechenart;
        Ergebnis given;
    };
    const std::string fortyDigits = std::string(19, '7') + "6" + std::string(19, '0') + "1";
    const std::vector<Case> cases{
        {"12", "7", Rechenart::Summe, {"1000"}},
        {"12", "7", Rechenart::Differenz, {"100"}},
        {std::string(20, '7'), "777", Rechenart::Produkt, {fortyDigits}},
        {"17", "3", Rechenart::Quotient, {"123"}},
        {"17", "3", Rechenart::Quotient, {"4", "21"}},
        {"12", "7", Rechenart::Summe, {"021"}},
        {"12", "7", Rechenart::Summe, {"9"}},
        {"12", "7", Rechenart::Summe, {"20", "1"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(rechenweg(c.zahl1, c.zahl2, c.rechenart, 8, c.given).empty())
            << c.zahl1 << " " << c.zahl2 << " " << c.given.zahl;
    }
}

TEST(Rechenweg, TheResultLineShowsTheValueGiven) {
    struct Case {
        std::string zahl1;
        std::string zahl2;
        Rechenart rechenart;
        Ergebnis given;
        std::size_t line; // the line that shows it
        std::string shown;
    };
    const std::vector<Case> cases{
        {"12", "7", Rechenart::Summe, {"20"}, 5, "   2 0"},
        {"12", "7", Rechenart::Differenz, {"4"}, 5, "     4"},
        {"12", "7", Rechenart::Produkt, {"106"}, 3, "   1 0 6"},
        {"17", "3", Rechenart::Quotient, {"4", "2"}, 0, " 1 7 : 3 = 4  Rest 2  in Basis 8"},
    };
    for (const Case& c : cases) {
        const std::vector<Zeile> counted = rechenweg(c.zahl1, c.zahl2, c.rechenart, 8,
                                                     ergebnisVon(c.zahl1, c.zahl2, c.rechenart, 8));
        const std::vector<Zeile> given = rechenweg(c.zahl1, c.zahl2, c.rechenart, 8, c.given);
        ASSERT_EQ(given.size(), counted.size()) << c.zahl1 << " " << c.zahl2;
        for (std::size_t i = 0; i < given.size(); ++i) {
            EXPECT_EQ(given[i].art, counted[i].art) << c.zahl1 << " " << c.zahl2 << " line " << i;
            if (given[i].art == Art::Probe) {
                // The Probe works with the quotient and remainder shown: 4 · 3 + 2 is not 17.
                EXPECT_EQ(given[i].text, " 4 · 3 + 2 = 1 4 + 2 = 1 6") << c.zahl1 << " " << c.zahl2;
            } else if (i == c.line) {
                EXPECT_EQ(given[i].text, c.shown) << c.zahl1 << " " << c.zahl2;
            } else {
                EXPECT_EQ(given[i].text, counted[i].text) << c.zahl1 << " " << c.zahl2 << " " << i;
            }
        }
    }
}

TEST(Rechenweg, NoWorkingWhereThereIsNoResult) {
    const Rechenart all[] = {Rechenart::Summe, Rechenart::Differenz, Rechenart::Produkt,
                             Rechenart::Quotient};
    const BaseGuard base(8);
    for (const Rechenart r : all) {
        EXPECT_TRUE(
            rechenweg("12", "1a", r, 10, ergebnisVon("12", "1a", r, 10)).empty()); // not a digit
        EXPECT_TRUE(rechenweg("18", "1", r, 8, ergebnisVon("18", "1", r, 8))
                        .empty()); // not a digit of the base
        EXPECT_TRUE(rechenweg("12", " 1", r, 10, ergebnisVon("12", " 1", r, 10)).empty());
        EXPECT_TRUE(rechenweg("\xB1", "1", r, 10, ergebnisVon("\xB1", "1", r, 10)).empty());
        EXPECT_TRUE(rechenweg("", "1", r, 10, ergebnisVon("", "1", r, 10))
                        .empty()); // the command passes 0, never nothing
        EXPECT_TRUE(
            rechenweg("012", "1", r, 10, ergebnisVon("012", "1", r, 10)).empty()); // not normalised
        EXPECT_TRUE(rechenweg("1", "00", r, 10, ergebnisVon("1", "00", r, 10)).empty());
        EXPECT_TRUE(rechenweg("1", "1", r, 1, ergebnisVon("1", "1", r, 1))
                        .empty()); // no base of the calculator
        EXPECT_TRUE(rechenweg("1", "1", r, 11, ergebnisVon("1", "1", r, 11)).empty());
        EXPECT_TRUE(rechenweg("1", "1", r, 0, ergebnisVon("1", "1", r, 0)).empty());
        EXPECT_TRUE(rechenweg("1", "1", r, -10, ergebnisVon("1", "1", r, -10)).empty());
        EXPECT_FALSE(rechenweg("1", "1", r, 2, ergebnisVon("1", "1", r, 2))
                         .empty()); // the bounds themselves are bases
        EXPECT_FALSE(rechenweg("9", "9", r, 10, ergebnisVon("9", "9", r, 10)).empty());
        EXPECT_EQ(stellenwert, 8);
    }
    EXPECT_TRUE(
        rechenweg("5", "0", Rechenart::Quotient, 10, ergebnisVon("5", "0", Rechenart::Quotient, 10))
            .empty()); // Division durch 0!
    EXPECT_TRUE(rechenweg("5", "7", Rechenart::Differenz, 10,
                          ergebnisVon("5", "7", Rechenart::Differenz, 10))
                    .empty()); // Zahl 2 > Zahl 1
    EXPECT_TRUE(rechenweg("10", "11", Rechenart::Differenz, 2,
                          ergebnisVon("10", "11", Rechenart::Differenz, 2))
                    .empty());
    EXPECT_TRUE(rechenweg("9", "10", Rechenart::Differenz, 10,
                          ergebnisVon("9", "10", Rechenart::Differenz, 10))
                    .empty());
    EXPECT_EQ(stellenwert, 8);
}

// A line as its columns: one character each, a UTF-8 sequence kept together.
using Columns = std::vector<std::string>;

Columns columns(const std::string& text) {
    Columns c;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code >= 0x80 && code < 0xC0 && !c.empty()) {
            c.back() += ch;
        } else {
            c.emplace_back(1, ch);
        }
    }
    return c;
}

// The digit in column i, or -1 for a blank, a sign, or a column past the end.
int digitAt(const Columns& c, std::ptrdiff_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= c.size() || c[i].size() != 1 || c[i][0] < '0' ||
        c[i][0] > '9') {
        return -1;
    }
    return c[i][0] - '0';
}

int orZero(int digit) {
    return digit < 0 ? 0 : digit;
}

// The digits of a line from left to right, all else skipped.
std::string digitsIn(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

std::ptrdiff_t lastDigit(const Columns& c) {
    for (auto i = static_cast<std::ptrdiff_t>(c.size()) - 1; i >= 0; --i) {
        if (digitAt(c, i) >= 0) {
            return i;
        }
    }
    return -1;
}

std::vector<Art> arts(const std::vector<Zeile>& zeilen) {
    std::vector<Art> a;
    for (const Zeile& z : zeilen) {
        a.push_back(z.art);
    }
    return a;
}

std::vector<Columns> linesOf(const std::vector<Zeile>& zeilen, Art art) {
    std::vector<Columns> lines;
    for (const Zeile& z : zeilen) {
        if (z.art == art) {
            lines.push_back(columns(z.text));
        }
    }
    return lines;
}

// As a learner adds a written sum, from the last column on: everything that stands in a column,
// the carry digits written there included, gives the column's sum. Its last digit must be the
// result's digit there, and each of its other digits must be written as a carry digit in the
// column of its place value, one, two or more columns (width apart) to the left, a 0 not at all;
// a column holds no other carry digits. The carries take as few lines as the fullest column.
void expectColumnsAddUp(const std::vector<Columns>& addends, const std::vector<Columns>& carries,
                        const Columns& result, std::ptrdiff_t last, std::ptrdiff_t width, int base,
                        const std::string& where) {
    std::map<std::ptrdiff_t, std::multiset<int>> owed; // the carry digits each column must hold
    std::size_t fullest = 0;
    for (std::ptrdiff_t i = last; i >= 0; i -= width) {
        int sum = 0;
        for (const Columns& addend : addends) {
            sum += orZero(digitAt(addend, i));
        }
        std::multiset<int> written;
        for (const Columns& line : carries) {
            if (const int d = digitAt(line, i); d >= 0) {
                sum += d;
                written.insert(d);
            }
        }
        fullest = std::max(fullest, written.size());
        EXPECT_EQ(written, owed[i]) << where << ", carry digits in column " << i;
        EXPECT_EQ(sum % base, orZero(digitAt(result, i))) << where << ", column " << i;
        std::ptrdiff_t into = i - width;
        for (int carried = sum / base; carried > 0; carried /= base, into -= width) {
            if (carried % base != 0) {
                owed[into].insert(carried % base);
            }
        }
    }
    for (const auto& [column, digits] : owed) {
        EXPECT_TRUE(column >= 0 || digits.empty()) << where << ": a carry beyond the first column";
    }
    EXPECT_EQ(carries.size(), fullest) << where << ": more carry lines than the fullest column";
}

// Every digit of these lines stands in a column of the grid: width apart, ending at last.
void expectOnTheGrid(const std::vector<Columns>& lines, std::ptrdiff_t last, std::ptrdiff_t width,
                     const std::string& where) {
    for (const Columns& line : lines) {
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(line.size()); ++i) {
            if (digitAt(line, i) >= 0) {
                EXPECT_EQ((last - i) % width, 0) << where << ": a digit off its column";
                EXPECT_LE(i, last) << where;
            }
        }
    }
}

std::string spaced(const std::string& zahl) {
    std::string s;
    for (std::size_t i = 0; i < zahl.size(); ++i) {
        s += (i == 0 ? "" : " ") + std::string(1, zahl[i]);
    }
    return s;
}

// The task of a sum, a difference or a product, as a learner copies it: the numbers, the sign,
// the base.
void expectTask(const Zeile& zeile, const std::string& zahl1, const std::string& sign,
                const std::string& zahl2, int base, const std::string& where) {
    EXPECT_EQ(zeile.art, Art::Aufgabe) << where;
    EXPECT_EQ(zeile.text, zahl1 + " " + sign + " " + zahl2 + "  in Basis " + std::to_string(base))
        << where;
}

std::string product(const std::string& a, const std::string& b, int base) {
    Gmp x(a, base), y(b, base), r;
    mpz_mul(r.get(), x.get(), y.get());
    return r.text(base);
}

void expectSumWorking(const std::string& zahl1, const std::string& zahl2, int base) {
    const std::string where = "base " + std::to_string(base) + ": " + zahl1 + " + " + zahl2;
    const std::vector<Zeile> zeilen = rechenweg(zahl1, zahl2, Rechenart::Summe, base,
                                                ergebnisVon(zahl1, zahl2, Rechenart::Summe, base));
    const std::vector<Columns> carries = linesOf(zeilen, Art::Uebertrag);
    std::vector<Art> expected{Art::Aufgabe, Art::Zahl, Art::Zahl};
    expected.insert(expected.end(), carries.size(), Art::Uebertrag);
    expected.insert(expected.end(), {Art::Strich, Art::Ergebnis});
    ASSERT_EQ(arts(zeilen), expected) << where;
    EXPECT_LE(carries.size(), 1u) << where;
    expectTask(zeilen[0], zahl1, "+", zahl2, base, where);
    Gmp a(zahl1, base), b(zahl2, base), sum;
    mpz_add(sum.get(), a.get(), b.get());
    const BaseGuard guard(base);
    EXPECT_EQ(digitsIn(zeilen[1].text), zahl1) << where;
    EXPECT_EQ(zeilen[2].text.substr(0, 1), "+") << where;
    EXPECT_EQ(digitsIn(zeilen[2].text), zahl2) << where;
    EXPECT_EQ(digitsIn(zeilen.back().text), sum.text(base)) << where;
    EXPECT_EQ(digitsIn(zeilen.back().text), summe(zahl1, zahl2)) << where;

    const Columns first = columns(zeilen[1].text), second = columns(zeilen[2].text),
                  result = columns(zeilen.back().text);
    const std::ptrdiff_t last = lastDigit(result);
    EXPECT_EQ(lastDigit(first), last) << where;
    EXPECT_EQ(lastDigit(second), last) << where;
    std::vector<Columns> all{first, second, result};
    all.insert(all.end(), carries.begin(), carries.end());
    expectOnTheGrid(all, last, 2, where);
    expectColumnsAddUp({first, second}, carries, result, last, 2, base, where);
}

void expectDifferenceWorking(const std::string& zahl1, const std::string& zahl2, int base) {
    const std::string where = "base " + std::to_string(base) + ": " + zahl1 + " - " + zahl2;
    const std::vector<Zeile> zeilen =
        rechenweg(zahl1, zahl2, Rechenart::Differenz, base,
                  ergebnisVon(zahl1, zahl2, Rechenart::Differenz, base));
    const std::vector<Columns> marks = linesOf(zeilen, Art::Entbuendeln);
    std::vector<Art> expected{Art::Aufgabe};
    expected.insert(expected.end(), marks.size(), Art::Entbuendeln);
    expected.insert(expected.end(), {Art::Zahl, Art::Zahl, Art::Strich, Art::Ergebnis});
    ASSERT_EQ(arts(zeilen), expected) << where;
    expectTask(zeilen[0], zahl1, "\u2212", zahl2, base, where);
    Gmp a(zahl1, base), b(zahl2, base), difference;
    mpz_sub(difference.get(), a.get(), b.get());
    const BaseGuard guard(base);
    EXPECT_EQ(digitsIn(zeilen.back().text), difference.text(base)) << where;
    EXPECT_EQ(digitsIn(zeilen.back().text), differenz(zahl1, zahl2)) << where;

    const std::size_t n = 1 + marks.size();
    const Columns first = columns(zeilen[n].text), second = columns(zeilen[n + 1].text),
                  result = columns(zeilen.back().text);
    EXPECT_EQ(digitsIn(zeilen[n].text), zahl1) << where;
    EXPECT_EQ(second.front(), "\u2212") << where;
    EXPECT_EQ(digitsIn(zeilen[n + 1].text), zahl2) << where;
    const std::ptrdiff_t last = lastDigit(first);
    EXPECT_EQ(lastDigit(second), last) << where;
    EXPECT_EQ(lastDigit(result), last) << where;
    expectOnTheGrid({first, second, result}, last, 3, where);

    // Each Entbündeln line is one bundle going from a place to the next on its right, in the
    // order a learner unbundles, as a place's digit of the second number needs it: two marks,
    // what the two places hold then. Followed from the first number's digits, the places keep
    // its value, and the last state of each is what its digit of the difference is taken from.
    const std::ptrdiff_t firstColumn = last - 3 * static_cast<std::ptrdiff_t>(zahl1.size() - 1);
    std::map<std::ptrdiff_t, int> held;
    for (std::ptrdiff_t i = firstColumn; i <= last; i += 3) {
        held[i] = digitAt(first, i);
    }
    const auto markAt = [&](const Columns& line, std::ptrdiff_t i) {
        const int low = digitAt(line, i);
        const int high = digitAt(line, i - 1);
        EXPECT_TRUE(high == -1 || high == 1) << where << ", mark in column " << i;
        EXPECT_EQ(digitAt(line, i - 2), -1) << where;
        return low < 0 ? -1 : (high == 1 ? base : 0) + low;
    };
    // A bundle passed on goes on from the place it came to; the places that end a chain, those
    // that needed it, come from the right.
    std::vector<std::ptrdiff_t> needing;
    std::ptrdiff_t previous = -1;
    for (const Columns& line : marks) {
        std::vector<std::ptrdiff_t> marked;
        for (std::ptrdiff_t i = firstColumn; i <= last; i += 3) {
            if (markAt(line, i) >= 0) {
                marked.push_back(i);
            }
        }
        ASSERT_EQ(marked.size(), 2u) << where << ": an unbundling changes two places";
        const std::ptrdiff_t from = marked[0], to = marked[1];
        ASSERT_EQ(to, from + 3) << where << ": a bundle goes to the next place";
        EXPECT_EQ(markAt(line, from), held[from] - 1) << where << ", column " << from;
        EXPECT_EQ(markAt(line, to), held[to] + base) << where << ", column " << to;
        held[from] -= 1;
        held[to] += base;
        EXPECT_GE(held[from], 0) << where;
        if (from == previous) {
            needing.back() = to;
        } else {
            needing.push_back(to);
        }
        previous = to;
    }
    for (std::size_t k = 1; k < needing.size(); ++k) {
        EXPECT_LT(needing[k], needing[k - 1]) << where << ": unbundled out of order";
    }
    Gmp kept;
    for (std::ptrdiff_t i = firstColumn; i <= last; i += 3) {
        mpz_mul_ui(kept.get(), kept.get(), static_cast<unsigned long>(base));
        mpz_add_ui(kept.get(), kept.get(), static_cast<unsigned long>(held[i]));
        EXPECT_GE(held[i], orZero(digitAt(second, i))) << where << ", column " << i;
        EXPECT_EQ(held[i] - orZero(digitAt(second, i)), orZero(digitAt(result, i)))
            << where << ", column " << i;
    }
    EXPECT_EQ(mpz_cmp(kept.get(), a.get()), 0) << where << ": the unbundling changed the value";
}

void expectProductWorking(const std::string& zahl1, const std::string& zahl2, int base) {
    const std::string where = "base " + std::to_string(base) + ": " + zahl1 + " * " + zahl2;
    const std::vector<Zeile> zeilen =
        rechenweg(zahl1, zahl2, Rechenart::Produkt, base,
                  ergebnisVon(zahl1, zahl2, Rechenart::Produkt, base));
    const std::vector<Columns> carries = linesOf(zeilen, Art::Uebertrag);
    // A one-digit multiplier's one partial product is the product: no line of its own.
    const bool partial = zahl2.size() > 1;
    std::vector<Art> expected{Art::Aufgabe, Art::Zahl, Art::Strich};
    if (partial) {
        expected.insert(expected.end(), zahl2.size(), Art::Teilprodukt);
        expected.insert(expected.end(), carries.size(), Art::Uebertrag);
        expected.push_back(Art::Strich);
    }
    expected.push_back(Art::Ergebnis);
    ASSERT_EQ(arts(zeilen), expected) << where;

    expectTask(zeilen[0], zahl1, "\u00B7", zahl2, base, where);
    const Columns head = columns(zeilen[1].text);
    std::size_t sign = 0;
    while (sign < head.size() && head[sign] != "\u00B7") {
        ++sign;
    }
    ASSERT_LT(sign, head.size()) << where;
    std::string left, right;
    std::vector<std::ptrdiff_t> places; // the columns of zahl2's digits
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (digitAt(head, static_cast<std::ptrdiff_t>(i)) >= 0) {
            (i < sign ? left : right) += head[i];
            if (i > sign) {
                places.push_back(static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    EXPECT_EQ(left, zahl1) << where;
    ASSERT_EQ(right, zahl2) << where;
    const std::ptrdiff_t last = places.back();
    // The factors underlined from their first column to their last.
    EXPECT_EQ(columns(zeilen[2].text), Columns(head.size(), "\u2500")) << where;

    std::vector<Columns> partials = linesOf(zeilen, Art::Teilprodukt);
    for (std::size_t k = 0; partial && k < zahl2.size(); ++k) {
        EXPECT_EQ(digitsIn(zeilen[3 + k].text), product(zahl1, zahl2.substr(k, 1), base))
            << where << ", partial product " << k;
        EXPECT_EQ(lastDigit(partials[k]), places[k]) << where << ", partial product " << k;
    }
    const Columns result = columns(zeilen.back().text);
    EXPECT_EQ(digitsIn(zeilen.back().text), product(zahl1, zahl2, base)) << where;
    {
        const BaseGuard guard(base);
        EXPECT_EQ(digitsIn(zeilen.back().text), produkt(zahl1, zahl2)) << where;
    }
    EXPECT_EQ(lastDigit(result), last) << where;
    std::vector<Columns> all = partials;
    all.push_back(result);
    all.insert(all.end(), carries.begin(), carries.end());
    expectOnTheGrid(all, last, 2, where);
    if (partial) {
        expectColumnsAddUp(partials, carries, result, last, 2, base, where);
    }
}

void expectQuotientWorking(const std::string& zahl1, const std::string& zahl2, int base) {
    const std::string where = "base " + std::to_string(base) + ": " + zahl1 + " / " + zahl2;
    const std::vector<Zeile> zeilen =
        rechenweg(zahl1, zahl2, Rechenart::Quotient, base,
                  ergebnisVon(zahl1, zahl2, Rechenart::Quotient, base));
    ASSERT_GE(zeilen.size(), 2u) << where;
    Gmp a(zahl1, base), d(zahl2, base), q, r;
    mpz_fdiv_qr(q.get(), r.get(), a.get(), d.get());
    const bool remainder = mpz_sgn(r.get()) != 0;
    // A first number smaller than the divisor: the task and its Probe, nothing between.
    const bool once = mpz_cmp(a.get(), d.get()) >= 0;
    std::string head = spaced(zahl1) + " : " + spaced(zahl2) + " = " + spaced(q.text(base));
    if (remainder) {
        head += restTrenner + spaced(r.text(base));
    }
    head += "  in Basis " + std::to_string(base);
    EXPECT_EQ(zeilen[0].text, (once ? " " : "") + head) << where;

    // The Probe, last: quotient · divisor + remainder, each "=" true, gives the first number.
    Gmp times;
    mpz_mul(times.get(), q.get(), d.get());
    std::string probe = spaced(q.text(base)) + " \u00B7 " + spaced(zahl2);
    if (remainder) {
        const std::string plus = " + " + spaced(r.text(base));
        probe += plus + " = " + spaced(times.text(base)) + plus;
    }
    probe += " = " + spaced(zahl1);
    EXPECT_EQ(zeilen.back().art, Art::Probe) << where;
    EXPECT_EQ(zeilen.back().text, (once ? " " : "") + probe) << where;
    if (!once) {
        ASSERT_EQ(zeilen.size(), 2u) << where;
        return;
    }

    // The task, then each step: what is left with the next digit (not for the first step, whose
    // part stands in the task), the multiple taken away, the rule; the remainder, the Probe.
    ASSERT_GE(zeilen.size(), 5u) << where;
    const std::size_t steps = (zeilen.size() - 2) / 3;
    std::vector<Art> expected{Art::Aufgabe};
    for (std::size_t i = 0; i < steps; ++i) {
        if (i > 0) {
            expected.push_back(Art::Schritt);
        }
        expected.insert(expected.end(), {Art::Vielfaches, Art::Strich});
    }
    expected.insert(expected.end(), {Art::Rest, Art::Probe});
    ASSERT_EQ(arts(zeilen), expected) << where;
    const Zeile& restLine = zeilen[zeilen.size() - 2];
    {
        const BaseGuard guard(base);
        const Ergebnis result = teilen(zahl1, zahl2);
        EXPECT_EQ(digitsIn(restLine.text), result.rest.empty() ? "0" : result.rest) << where;
    }

    // The first part: the shortest run of leading digits that holds the divisor, else all.
    ASSERT_LE(steps, zahl1.size()) << where;
    const std::size_t taken = zahl1.size() - steps + 1;
    {
        Gmp part(zahl1.substr(0, taken), base);
        EXPECT_GE(mpz_cmp(part.get(), d.get()), 0) << where;
        if (taken > 1) {
            Gmp shorter(zahl1.substr(0, taken - 1), base);
            EXPECT_LT(mpz_cmp(shorter.get(), d.get()), 0) << where;
        }
    }
    const Columns headColumns = columns(zeilen[0].text);
    std::string digits; // the quotient's digits, one per step
    std::string next = zahl1.substr(0, taken);
    for (std::size_t i = 0; i < steps; ++i) {
        const std::ptrdiff_t column = 1 + 2 * static_cast<std::ptrdiff_t>(taken - 1 + i);
        EXPECT_EQ(digitAt(headColumns, column), zahl1[taken - 1 + i] - '0') << where;
        const Columns away = columns(zeilen[1 + 3 * i].text);
        if (i > 0) {
            const Columns part = columns(zeilen[3 * i].text);
            EXPECT_EQ(digitsIn(zeilen[3 * i].text), next) << where << ", step " << i;
            EXPECT_EQ(lastDigit(part), column) << where << ", step " << i;
            expectOnTheGrid({part}, column, 2, where);
        }
        EXPECT_EQ(lastDigit(away), column) << where << ", step " << i;
        expectOnTheGrid({away}, column, 2, where);
        const std::string awayDigits = digitsIn(zeilen[1 + 3 * i].text);
        EXPECT_EQ(away[static_cast<std::size_t>(column) + 1 - 2 * awayDigits.size()], "\u2212")
            << where << ", step " << i;

        Gmp t(nullenweg(next), base), fits, m, left;
        mpz_fdiv_q(fits.get(), t.get(), d.get());
        mpz_mul(m.get(), fits.get(), d.get());
        digits += fits.text(base);
        EXPECT_EQ(awayDigits, m.text(base)) << where << ", step " << i;
        mpz_sub(left.get(), t.get(), m.get());
        next = left.text(base) + (taken + i < zahl1.size() ? zahl1.substr(taken + i, 1) : "");
    }
    {
        const BaseGuard guard(base);
        EXPECT_EQ(nullenweg(digits), q.text(base)) << where;
    }
    EXPECT_EQ(digitsIn(restLine.text), next) << where;
    EXPECT_EQ(next, r.text(base)) << where;
    EXPECT_EQ(lastDigit(columns(restLine.text)),
              1 + 2 * static_cast<std::ptrdiff_t>(zahl1.size() - 1))
        << where;
}

// A digit's place is its column's, counted from the units as 1, the same in every line of the
// grid: a carry, a borrow mark of two digits (both its digits), a shifted partial product, a
// division step; in the task and the Probe each number counts its own, the base's name none.
TEST(Rechenweg, EachDigitHasItsColumnsPlace) {
    struct Case {
        int base;
        std::string zahl1;
        std::string zahl2;
        Rechenart rechenart;
        std::vector<std::vector<int>> places; // of each line's digits, from the left
    };
    const std::vector<Case> cases{
        {8, "12", "7", Rechenart::Summe, {{2, 1, 1}, {2, 1}, {1}, {2}, {}, {2, 1}}},
        {10,
         "123",
         "45",
         Rechenart::Produkt,
         {{3, 2, 1, 2, 1}, {3, 2, 1, 2, 1}, {}, {4, 3, 2}, {3, 2, 1}, {4}, {}, {4, 3, 2, 1}}},
        {3,
         "2101",
         "1222",
         Rechenart::Differenz,
         {{4, 3, 2, 1, 4, 3, 2, 1},
          {3, 2, 2},
          {2, 1, 1},
          {4, 3, 3},
          {4, 3, 2, 1},
          {4, 3, 2, 1},
          {},
          {3, 2, 1}}},
        {10,
         "1234",
         "7",
         Rechenart::Quotient,
         {{4, 3, 2, 1, 1, 3, 2, 1, 1},
          {3},
          {},
          {3, 2},
          {3, 2},
          {},
          {2, 1},
          {2, 1},
          {},
          {1},
          {3, 2, 1, 1, 1, 4, 3, 2, 1, 1, 4, 3, 2, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<Zeile> zeilen =
            rechenweg(c.zahl1, c.zahl2, c.rechenart, c.base,
                      ergebnisVon(c.zahl1, c.zahl2, c.rechenart, c.base));
        const std::vector<std::vector<int>> all = stellen(zeilen, c.rechenart);
        ASSERT_EQ(all.size(), c.places.size()) << c.zahl1 << " " << c.zahl2;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            std::vector<int> digits;
            for (const int place : all[i]) {
                if (place != 0) {
                    digits.push_back(place);
                }
            }
            EXPECT_EQ(digits, c.places[i])
                << c.zahl1 << " " << c.zahl2 << ", line " << i << ": " << zeilen[i].text;
            EXPECT_EQ(all[i].size(), columns(zeilen[i].text).size()) << zeilen[i].text;
        }
    }
}

TEST(Rechenweg, TheSmallWorkingsPassTheChecksOfTheRandomOnes) {
    expectSumWorking("777", "1", 8);
    expectDifferenceWorking("1000", "1", 10);
    expectDifferenceWorking("1010", "11", 2);
    expectProductWorking("111", "111", 2);
    expectProductWorking("123", "405", 10);
    expectQuotientWorking("721", "7", 10);
    expectQuotientWorking("2021", "12", 3);
}

TEST(Rechenweg, TwentyNinesSquaredAndTwentyOnesSquared) {
    const std::string nines(20, '9');
    expectProductWorking(nines, nines, 10);
    // Twenty partial products of nines: column sums up to three digits, two carry lines.
    EXPECT_EQ(linesOf(rechenweg(nines, nines, Rechenart::Produkt, 10,
                                ergebnisVon(nines, nines, Rechenart::Produkt, 10)),
                      Art::Uebertrag)
                  .size(),
              2u);
    const std::string ones(20, '1');
    expectProductWorking(ones, ones, 2);
    // In base 2 a column of twenty ones and its carries sums to five digits (20 is 10100); the
    // carry digits of several columns meet in one, four at most.
    EXPECT_EQ(linesOf(rechenweg(ones, ones, Rechenart::Produkt, 2,
                                ergebnisVon(ones, ones, Rechenart::Produkt, 2)),
                      Art::Uebertrag)
                  .size(),
              4u);
    expectQuotientWorking(nines, "7", 10);
    expectDifferenceWorking("1" + std::string(20, '0'), "1", 10);
}

// Products whose column sums have three digits and more, and whose carry digits meet, several in
// one column: read back column by column as a learner adds them.
TEST(Rechenweg, ManyDigitCarriesAddUpColumnByColumn) {
    const struct {
        int base;
        std::string zahl1;
        std::string zahl2;
    } cases[] = {
        {2, std::string(20, '1'), std::string(20, '1')},
        {2, std::string(20, '1'), "10101010101010101011"},
        {2, "11111111111111111111", "1111111111"},
        {2, "1011", std::string(20, '1')},
        {3, std::string(20, '2'), std::string(20, '2')},
        {10, std::string(20, '9'), std::string(20, '9')},
        {10, std::string(20, '9'), "98765432109876543210"},
        {9, std::string(20, '8'), std::string(20, '8')},
    };
    for (const auto& c : cases) {
        expectProductWorking(c.zahl1, c.zahl2, c.base);
    }
}

class WorkingAgainstGmp : public testing::TestWithParam<int> {};

TEST_P(WorkingAgainstGmp, RandomOperandsStepByStep) {
    const int base = GetParam();
    const BaseGuard guard(7);
    std::mt19937 random(2718u + static_cast<unsigned>(base));
    for (int i = 0; i < 150; ++i) {
        std::string zahl1 = randomOperand(random, base, 20);
        std::string zahl2 = randomOperand(random, base, i % 3 == 0 ? 3 : 20);
        expectSumWorking(zahl1, zahl2, base);
        expectProductWorking(zahl1, zahl2, base);
        if (zahl2 != "0") {
            expectQuotientWorking(zahl1, zahl2, base);
        }
        Gmp a(zahl1, base), b(zahl2, base);
        if (mpz_cmp(a.get(), b.get()) < 0) {
            EXPECT_TRUE(rechenweg(zahl1, zahl2, Rechenart::Differenz, base,
                                  ergebnisVon(zahl1, zahl2, Rechenart::Differenz, base))
                            .empty());
            std::swap(zahl1, zahl2);
        }
        expectDifferenceWorking(zahl1, zahl2, base);
        EXPECT_EQ(stellenwert, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, WorkingAgainstGmp, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

} // namespace
