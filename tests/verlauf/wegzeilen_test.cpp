// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion as its lines show it: a table of ways written out in full, and random
// results in every pair of bases whose every line is read back and checked against GMP: each
// place value, digit value and sum of the table, each division step, the remainders read upwards,
// and the last line written as that base's line among all the bases.
#include "Wegzeilen.h"
#include "Wortlaut.h"

#include "base_guard.h"
#include "conversion.h"
#include "counting.h"
#include "gmp_number.h"
#include "operations.h"
#include "random_operand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct WayCase {
    Ergebnis ergebnis;
    int von;
    int nach;
    std::vector<std::pair<Wegzeilenart, std::string>> zeilen;
};

std::vector<std::pair<Wegzeilenart, std::string>> texts(const std::vector<Wegzeile>& zeilen) {
    std::vector<std::pair<Wegzeilenart, std::string>> result;
    for (const Wegzeile& z : zeilen) {
        result.emplace_back(z.art, z.text());
    }
    return result;
}

std::string shown(const std::vector<std::pair<Wegzeilenart, std::string>>& zeilen) {
    std::string text;
    for (const auto& [art, zeile] : zeilen) {
        text += wegart(art) + ": \"" + zeile + "\"\n";
    }
    return text;
}

TEST(Wegzeilen, WaysWrittenOutInFull) {
    using enum Wegzeilenart;
    // clang-format off
    const std::vector<WayCase> cases{
        // into base 10: the place-value table, each place's power and value over its digit, the
        // digit's value under it, right-aligned, and the values added up
        {{"123"}, 8, 10, {
            {Aufgabe,      "123 aus Basis 8 in Basis 10"},
            {Stellen,      "8²  8¹  8⁰"},
            {Stellenwerte, "64   8   1"},
            {Ziffern,      " 1   2   3"},
            {Werte,        "64  16   3"},
            {Summe,        "64 + 16 + 3 = 83"},
            {Ergebnis,     "Basis 10: 83"},
        }},
        // a column as wide as its widest entry; a zero digit's value is not added
        {{"120322"}, 5, 10, {
            {Aufgabe,      "120322 aus Basis 5 in Basis 10"},
            {Stellen,      "  5⁵    5⁴   5³  5²  5¹  5⁰"},
            {Stellenwerte, "3125   625  125  25   5   1"},
            {Ziffern,      "   1     2    0   3   2   2"},
            {Werte,        "3125  1250    0  75  10   2"},
            {Summe,        "3125 + 1250 + 75 + 10 + 2 = 4462"},
            {Ergebnis,     "Basis 10: 4462"},
        }},
        // out of base 10: continued division down to the quotient 0
        {{"83"}, 10, 2, {
            {Aufgabe,      "83 aus Basis 10 in Basis 2"},
            {Teilen,       "83 : 2 = 41 Rest 1"},
            {Teilen,       "41 : 2 = 20 Rest 1"},
            {Teilen,       "20 : 2 = 10 Rest 0"},
            {Teilen,       "10 : 2 =  5 Rest 0"},
            {Teilen,       " 5 : 2 =  2 Rest 1"},
            {Teilen,       " 2 : 2 =  1 Rest 0"},
            {Teilen,       " 1 : 2 =  0 Rest 1"},
            {Ablesen,      "Reste von unten nach oben gelesen: 1 0 1 0 0 1 1"},
            {Ergebnis,     "Basis 2: 1010011"},
        }},
        // between two other bases: through base 10
        {{"123"}, 4, 7, {
            {Aufgabe,      "123 aus Basis 4 in Basis 7, über Basis 10"},
            {Stellen,      "4²  4¹  4⁰"},
            {Stellenwerte, "16   4   1"},
            {Ziffern,      " 1   2   3"},
            {Werte,        "16   8   3"},
            {Summe,        "16 + 8 + 3 = 27"},
            {Teilen,       "27 : 7 = 3 Rest 6"},
            {Teilen,       " 3 : 7 = 0 Rest 3"},
            {Ablesen,      "Reste von unten nach oben gelesen: 3 6"},
            {Ergebnis,     "Basis 7: 36"},
        }},
        // a zero digit has its column, its value 0
        {{"102"}, 3, 10, {
            {Aufgabe,      "102 aus Basis 3 in Basis 10"},
            {Stellen,      "3²  3¹  3⁰"},
            {Stellenwerte, " 9   3   1"},
            {Ziffern,      " 1   0   2"},
            {Werte,        " 9   0   2"},
            {Summe,        "9 + 2 = 11"},
            {Ergebnis,     "Basis 10: 11"},
        }},
        // exponents of two digits, raised digit by digit; one value other than 0 is its own sum
        {{"10000000000"}, 2, 10, {
            {Aufgabe,      "10000000000 aus Basis 2 in Basis 10"},
            {Stellen,      " 2¹⁰   2⁹   2⁸   2⁷  2⁶  2⁵  2⁴  2³  2²  2¹  2⁰"},
            {Stellenwerte, "1024  512  256  128  64  32  16   8   4   2   1"},
            {Ziffern,      "   1    0    0    0   0   0   0   0   0   0   0"},
            {Werte,        "1024    0    0    0   0   0   0   0   0   0   0"},
            {Summe,        "1024"},
            {Ergebnis,     "Basis 10: 1024"},
        }},
        // 0 both ways
        {{"0"}, 10, 2, {
            {Aufgabe,      "0 aus Basis 10 in Basis 2"},
            {Teilen,       "0 : 2 = 0 Rest 0"},
            {Ablesen,      "Reste von unten nach oben gelesen: 0"},
            {Ergebnis,     "Basis 2: 0"},
        }},
        {{"0"}, 8, 10, {
            {Aufgabe,      "0 aus Basis 8 in Basis 10"},
            {Stellen,      "8⁰"},
            {Stellenwerte, " 1"},
            {Ziffern,      " 0"},
            {Werte,        " 0"},
            {Summe,        "0"},
            {Ergebnis,     "Basis 10: 0"},
        }},
        // a quotient with remainder, part by part, each with its own way
        {{"14", "2"}, 10, 8, {
            {Aufgabe,      "Quotient 14 aus Basis 10 in Basis 8"},
            {Teilen,       "14 : 8 = 1 Rest 6"},
            {Teilen,       " 1 : 8 = 0 Rest 1"},
            {Ablesen,      "Reste von unten nach oben gelesen: 1 6"},
            {Aufgabe,      "Rest 2 aus Basis 10 in Basis 8"},
            {Teilen,       "2 : 8 = 0 Rest 2"},
            {Ablesen,      "Reste von unten nach oben gelesen: 2"},
            {Ergebnis,     "Basis 8: 16  Rest 2"},
        }},
        {{"21", "12"}, 3, 9, {
            {Aufgabe,      "Quotient 21 aus Basis 3 in Basis 9, über Basis 10"},
            {Stellen,      "3¹  3⁰"},
            {Stellenwerte, " 3   1"},
            {Ziffern,      " 2   1"},
            {Werte,        " 6   1"},
            {Summe,        "6 + 1 = 7"},
            {Teilen,       "7 : 9 = 0 Rest 7"},
            {Ablesen,      "Reste von unten nach oben gelesen: 7"},
            {Aufgabe,      "Rest 12 aus Basis 3 in Basis 9, über Basis 10"},
            {Stellen,      "3¹  3⁰"},
            {Stellenwerte, " 3   1"},
            {Ziffern,      " 1   2"},
            {Werte,        " 3   2"},
            {Summe,        "3 + 2 = 5"},
            {Teilen,       "5 : 9 = 0 Rest 5"},
            {Ablesen,      "Reste von unten nach oben gelesen: 5"},
            {Ergebnis,     "Basis 9: 7  Rest 5"},
        }},
        // into its own base there is nothing to convert
        {{"17"}, 8, 8, {
            {Hinweis,      "In Basis 8 gerechnet, nichts umzurechnen"},
        }},
        // no way for a base there is none of
        {{"11"}, 10, 11, {}},
        {{"11"}, 1, 10, {}},
    };
    // clang-format on
    const BaseGuard base(5);
    for (const WayCase& c : cases) {
        const auto got = texts(wegzeilen(c.ergebnis, c.von, c.nach));
        EXPECT_EQ(got, c.zeilen) << ergebnistext(c.ergebnis) << " from base " << c.von << " into "
                                 << c.nach << ", got:\n"
                                 << shown(got);
        EXPECT_EQ(stellenwert, 5);
    }
}

// A line split at its blanks.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string w; in >> w;) {
        result.push_back(w);
    }
    return result;
}

// The characters of a UTF-8 line, as many as the columns it takes in a fixed-width font.
std::size_t columns(const std::string& line) {
    std::size_t n = 0;
    for (const char c : line) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// "8²" as its base "8" and its exponent "2", the raised digits read back.
std::pair<std::string, std::string> power(const std::string& token) {
    static const std::vector<std::string> raised{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string base = token.substr(0, 1);
    std::string exponent;
    for (std::size_t i = 1; i < token.size();) {
        bool found = false;
        for (std::size_t d = 0; d < raised.size(); ++d) {
            if (token.compare(i, raised[d].size(), raised[d]) == 0) {
                exponent += static_cast<char>('0' + d);
                i += raised[d].size();
                found = true;
                break;
            }
        }
        if (!found) {
            ADD_FAILURE() << "not a power: " << token;
            return {};
        }
    }
    return {base, exponent};
}

std::string decimal(const Gmp& n) {
    return n.text(10);
}

class WayReader {
  public:
    WayReader(const std::vector<Wegzeile>& zeilen, std::string context)
        : zeilen_(zeilen), context_(std::move(context)) {}

    bool atEnd() const { return next_ >= zeilen_.size(); }
    const Wegzeile* take(Wegzeilenart art) {
        if (atEnd() || zeilen_[next_].art != art) {
            ADD_FAILURE() << context_ << ": line " << next_ << " is not a " << wegart(art);
            return nullptr;
        }
        return &zeilen_[next_++];
    }
    Wegzeilenart peek() const { return zeilen_[next_].art; }
    const std::string& context() const { return context_; }

  private:
    const std::vector<Wegzeile>& zeilen_;
    std::string context_;
    std::size_t next_ = 0;
};

// The place-value table of part, base von, read column by column as a learner reads it: each
// column's power, its place value in base 10, the digit under them and its value, all
// right-aligned at the column's end; then the sum of the values other than 0. Gives the sum.
std::string readTable(WayReader& way, const std::string& part, int von) {
    const std::string base = std::to_string(von);
    const std::vector<const Wegzeile*> rows{
        way.take(Wegzeilenart::Stellen), way.take(Wegzeilenart::Stellenwerte),
        way.take(Wegzeilenart::Ziffern), way.take(Wegzeilenart::Werte)};
    const Wegzeile* total = way.take(Wegzeilenart::Summe);
    if (std::find(rows.begin(), rows.end(), nullptr) != rows.end() || total == nullptr) {
        return {};
    }
    // Each row's cells, and where each cell ends, in columns: the same in every row.
    std::vector<std::vector<std::string>> cells(rows.size());
    std::vector<std::vector<std::size_t>> ends(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string text = rows[r]->text();
        cells[r] = words(text);
        if (cells[r].size() != part.size()) {
            ADD_FAILURE() << way.context() << ": " << text;
            return {};
        }
        std::size_t from = 0;
        for (const std::string& cell : cells[r]) {
            from = text.find(cell, from) + cell.size();
            ends[r].push_back(columns(text.substr(0, from)));
        }
        EXPECT_EQ(ends[r], ends[0]) << way.context() << ": row " << r << " not aligned";
        EXPECT_EQ(columns(text), ends[r].back()) << way.context();
    }
    std::vector<std::string> summands;
    Gmp sum;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto [b, exponent] = power(cells[0][i]);
        const std::size_t place = part.size() - 1 - i;
        EXPECT_EQ(b, base) << way.context();
        EXPECT_EQ(exponent, std::to_string(place)) << way.context();
        Gmp placeValue;
        mpz_ui_pow_ui(placeValue.get(), static_cast<unsigned long>(von), place);
        EXPECT_EQ(cells[1][i], decimal(placeValue)) << way.context();
        EXPECT_EQ(cells[2][i], part.substr(i, 1)) << way.context();
        Gmp value;
        mpz_mul_ui(value.get(), placeValue.get(), static_cast<unsigned long>(part[i] - '0'));
        EXPECT_EQ(cells[3][i], decimal(value)) << way.context();
        mpz_add(sum.get(), sum.get(), value.get());
        if (part[i] != '0') {
            summands.push_back(decimal(value));
        }
    }
    // "64 + 16 + 3 = 83": every "=" true.
    std::string expected;
    for (const std::string& summand : summands) {
        expected += (expected.empty() ? "" : " + ") + summand;
    }
    if (summands.size() > 1) {
        expected += " = " + decimal(sum);
    } else if (summands.empty()) {
        expected = "0";
    }
    EXPECT_EQ(total->text(), expected) << way.context();
    return decimal(sum);
}

// The continued division of value, base 10, by nach; gives the digits the remainders read.
std::string readDivision(WayReader& way, const std::string& value, int nach) {
    std::string dividend = value;
    std::string remainders;
    std::size_t width = 0;
    for (;;) {
        const Wegzeile* line = way.take(Wegzeilenart::Teilen);
        if (line == nullptr) {
            return {};
        }
        const std::vector<std::string> w = words(line->text());
        if (w.size() != 7 || w[1] != ":" || w[3] != "=" || w[5] != "Rest") {
            ADD_FAILURE() << way.context() << ": " << line->text();
            return {};
        }
        EXPECT_EQ(w[0], dividend) << way.context() << ": " << line->text();
        EXPECT_EQ(w[2], std::to_string(nach)) << way.context();
        Gmp n(w[0], 10);
        Gmp q;
        Gmp r;
        mpz_fdiv_qr_ui(q.get(), r.get(), n.get(), static_cast<unsigned long>(nach));
        EXPECT_EQ(w[4], decimal(q)) << way.context() << ": " << line->text();
        EXPECT_EQ(w[6], decimal(r)) << way.context() << ": " << line->text();
        width = width == 0 ? columns(line->text()) : width;
        EXPECT_EQ(columns(line->text()), width) << way.context() << ": columns not aligned";
        remainders += w[6];
        dividend = w[4];
        if (dividend == "0" || dividend != decimal(q)) {
            break;
        }
    }
    const Wegzeile* read = way.take(Wegzeilenart::Ablesen);
    if (read == nullptr) {
        return {};
    }
    const std::string head = "Reste von unten nach oben gelesen: ";
    EXPECT_EQ(read->text().substr(0, head.size()), head) << way.context();
    std::string digits;
    for (const std::string& d : words(read->text().substr(head.size()))) {
        digits += d;
    }
    EXPECT_EQ(digits, std::string(remainders.rbegin(), remainders.rend())) << way.context();
    return digits;
}

// Random results of up to 40 digits, and quotients with a remainder, in every pair of bases.
TEST(Wegzeilen, RandomResultsInEveryPairOfBasesReadBackAgainstGmp) {
    std::mt19937 random(20240);
    for (int von = kleinsteBasis; von <= groessteBasis; ++von) {
        for (int nach = kleinsteBasis; nach <= groessteBasis; ++nach) {
            if (von == nach) {
                continue;
            }
            for (int round = 0; round < 12; ++round) {
                Ergebnis ergebnis{randomOperand(random, von, 40)};
                std::vector<std::string> parts{ergebnis.zahl};
                if (round % 3 == 2) {
                    std::string remainder = randomOperand(random, von, 20);
                    if (remainder == "0") {
                        remainder = "1";
                    }
                    parts.push_back(remainder);
                    ergebnis.rest = remainder;
                }
                const std::string context = ergebnistext(ergebnis) + " from base " +
                                            std::to_string(von) + " into " + std::to_string(nach);
                const std::vector<Wegzeile> zeilen = wegzeilen(ergebnis, von, nach);
                WayReader way(zeilen, context);
                // written as the line of that base among all the bases
                std::string expected = basisName(nach).toStdString() + ": ";
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    const Wegzeile* task = way.take(Wegzeilenart::Aufgabe);
                    ASSERT_NE(task, nullptr);
                    EXPECT_NE(task->text().find(parts[i] + " aus Basis " + std::to_string(von) +
                                                " in Basis " + std::to_string(nach)),
                              std::string::npos)
                        << context << ": " << task->text();
                    const std::string value = von == 10 ? parts[i] : readTable(way, parts[i], von);
                    const std::string target = nach == 10 ? value : readDivision(way, value, nach);
                    const Gmp gmp(parts[i], von);
                    EXPECT_EQ(target, gmp.text(nach)) << context;
                    expected += (i == 0 ? "" : restTrenner) + gmp.text(nach);
                }
                const Wegzeile* last = way.take(Wegzeilenart::Ergebnis);
                ASSERT_NE(last, nullptr);
                EXPECT_TRUE(way.atEnd()) << context;
                EXPECT_EQ(last->text(), expected) << context;
            }
        }
    }
}

// The longest way: forty 8s of base 9, through base 10, need a division for each of their
// 127 binary digits: the task, 40 places, the sum, 127 divisions, the reading and the result.
TEST(Wegzeilen, FortyEightsOfBaseNineIntoBaseTwoDivideOnceForEachDigit) {
    const std::string fortyEights(40, '8');
    EXPECT_EQ(umrechnungsweg({fortyEights}, 9, 2).size(), 171U);
    const std::vector<Wegzeile> zeilen = wegzeilen({fortyEights}, 9, 2);
    std::size_t divisions = 0;
    for (const Wegzeile& z : zeilen) {
        divisions += z.art == Wegzeilenart::Teilen ? 1 : 0;
    }
    EXPECT_EQ(divisions, 127U);
    EXPECT_EQ(zeilen.back().text(), "Basis 2: " + umrechnen(fortyEights, 9, 2));
}

} // namespace
