// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion: a table of ways written out in full, and random results in every pair
// of bases whose every line is read back and checked against GMP: each place value, digit value
// and sum of the table, each division step, the remainders read upwards, and the last line equal
// to that base's line among all the bases.
#include "base_guard.h"
#include "conversion.h"
#include "counting.h"
#include "gmp_number.h"
#include "operations.h"
#include "random_operand.h"
#include "umrechnungsweg.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the table test: the result text to convert, the base it is written in, the base
// wanted, and the kind and text of each line expected, in order. An empty zeilen means that the
// conversion must give no lines at all.
struct WayCase {
    std::string ergebnis;
    int von;
    int nach;
    std::vector<std::pair<Wegart, std::string>> zeilen;
};

// Reduces each line to its kind and finished text, so that a whole way compares with the literals
// of the table by one ==. Padding blanks stay in the text, which makes the alignment part of the
// comparison.
std::vector<std::pair<Wegart, std::string>> texts(const std::vector<Wegzeile>& zeilen) {
    std::vector<std::pair<Wegart, std::string>> result;
    for (const Wegzeile& z : zeilen) {
        result.emplace_back(z.art, z.text());
    }
    return result;
}

// Lays a way out one line per row for the failure message, each text in quotes so that leading
// blanks can be seen.
std::string shown(const std::vector<std::pair<Wegart, std::string>>& zeilen) {
    std::string text;
    for (const auto& [art, zeile] : zeilen) {
        text += wegart(art) + ": \"" + zeile + "\"\n";
    }
    return text;
}

// Compares whole ways character for character. The last rows expect an empty way: a message
// instead of a number, leading zeros, the digit 9 in base 8, a remainder left blank, and the bases
// 11 and 1.
TEST(Umrechnungsweg, WaysWrittenOutInFull) {
    using enum Wegart;
    // clang-format off
    const std::vector<WayCase> cases{
        // into base 10: the place-value table
        {"123", 8, 10, {
            {Aufgabe,  "123 aus Basis 8 in Basis 10"},
            {Stelle,   "8² = 64 · 1 = 64"},
            {Stelle,   "8¹ =  8 · 2 = 16"},
            {Stelle,   "8⁰ =  1 · 3 =  3"},
            {Strich,   "              ──"},
            {Summe,    "              83"},
            {Ergebnis, "Basis 10: 83"},
        }},
        // out of base 10: continued division down to the quotient 0
        {"83", 10, 2, {
            {Aufgabe,  "83 aus Basis 10 in Basis 2"},
            {Teilen,   "83 : 2 = 41 Rest 1"},
            {Teilen,   "41 : 2 = 20 Rest 1"},
            {Teilen,   "20 : 2 = 10 Rest 0"},
            {Teilen,   "10 : 2 =  5 Rest 0"},
            {Teilen,   " 5 : 2 =  2 Rest 1"},
            {Teilen,   " 2 : 2 =  1 Rest 0"},
            {Teilen,   " 1 : 2 =  0 Rest 1"},
            {Ablesen,  "Reste von unten nach oben gelesen: 1 0 1 0 0 1 1"},
            {Ergebnis, "Basis 2: 1010011"},
        }},
        // between two other bases: through base 10
        {"123", 4, 7, {
            {Aufgabe,  "123 aus Basis 4 in Basis 7, über Basis 10"},
            {Stelle,   "4² = 16 · 1 = 16"},
            {Stelle,   "4¹ =  4 · 2 =  8"},
            {Stelle,   "4⁰ =  1 · 3 =  3"},
            {Strich,   "              ──"},
            {Summe,    "              27"},
            {Teilen,   "27 : 7 = 3 Rest 6"},
            {Teilen,   " 3 : 7 = 0 Rest 3"},
            {Ablesen,  "Reste von unten nach oben gelesen: 3 6"},
            {Ergebnis, "Basis 7: 36"},
        }},
        // a zero digit has its line, its value 0; a sum longer than every value
        {"102", 3, 10, {
            {Aufgabe,  "102 aus Basis 3 in Basis 10"},
            {Stelle,   "3² = 9 · 1 =  9"},
            {Stelle,   "3¹ = 3 · 0 =  0"},
            {Stelle,   "3⁰ = 1 · 2 =  2"},
            {Strich,   "             ──"},
            {Summe,    "             11"},
            {Ergebnis, "Basis 10: 11"},
        }},
        // exponents of two digits, raised digit by digit, the powers left-aligned
        {"10000000000", 2, 10, {
            {Aufgabe,  "10000000000 aus Basis 2 in Basis 10"},
            {Stelle,   "2¹⁰ = 1024 · 1 = 1024"},
            {Stelle,   "2⁹  =  512 · 0 =    0"},
            {Stelle,   "2⁸  =  256 · 0 =    0"},
            {Stelle,   "2⁷  =  128 · 0 =    0"},
            {Stelle,   "2⁶  =   64 · 0 =    0"},
            {Stelle,   "2⁵  =   32 · 0 =    0"},
            {Stelle,   "2⁴  =   16 · 0 =    0"},
            {Stelle,   "2³  =    8 · 0 =    0"},
            {Stelle,   "2²  =    4 · 0 =    0"},
            {Stelle,   "2¹  =    2 · 0 =    0"},
            {Stelle,   "2⁰  =    1 · 0 =    0"},
            {Strich,   "                 ────"},
            {Summe,    "                 1024"},
            {Ergebnis, "Basis 10: 1024"},
        }},
        // 0 both ways
        {"0", 10, 2, {
            {Aufgabe,  "0 aus Basis 10 in Basis 2"},
            {Teilen,   "0 : 2 = 0 Rest 0"},
            {Ablesen,  "Reste von unten nach oben gelesen: 0"},
            {Ergebnis, "Basis 2: 0"},
        }},
        {"0", 8, 10, {
            {Aufgabe,  "0 aus Basis 8 in Basis 10"},
            {Stelle,   "8⁰ = 1 · 0 = 0"},
            {Strich,   "             ─"},
            {Summe,    "             0"},
            {Ergebnis, "Basis 10: 0"},
        }},
        // a quotient with remainder, part by part, each with its own way
        {"14  Rest 2", 10, 8, {
            {Aufgabe,  "Quotient 14 aus Basis 10 in Basis 8"},
            {Teilen,   "14 : 8 = 1 Rest 6"},
            {Teilen,   " 1 : 8 = 0 Rest 1"},
            {Ablesen,  "Reste von unten nach oben gelesen: 1 6"},
            {Aufgabe,  "Rest 2 aus Basis 10 in Basis 8"},
            {Teilen,   "2 : 8 = 0 Rest 2"},
            {Ablesen,  "Reste von unten nach oben gelesen: 2"},
            {Ergebnis, "Basis 8: 16  Rest 2"},
        }},
        {"21  Rest 12", 3, 9, {
            {Aufgabe,  "Quotient 21 aus Basis 3 in Basis 9, über Basis 10"},
            {Stelle,   "3¹ = 3 · 2 = 6"},
            {Stelle,   "3⁰ = 1 · 1 = 1"},
            {Strich,   "             ─"},
            {Summe,    "             7"},
            {Teilen,   "7 : 9 = 0 Rest 7"},
            {Ablesen,  "Reste von unten nach oben gelesen: 7"},
            {Aufgabe,  "Rest 12 aus Basis 3 in Basis 9, über Basis 10"},
            {Stelle,   "3¹ = 3 · 1 = 3"},
            {Stelle,   "3⁰ = 1 · 2 = 2"},
            {Strich,   "             ─"},
            {Summe,    "             5"},
            {Teilen,   "5 : 9 = 0 Rest 5"},
            {Ablesen,  "Reste von unten nach oben gelesen: 5"},
            {Ergebnis, "Basis 9: 7  Rest 5"},
        }},
        // into its own base there is nothing to convert
        {"17", 8, 8, {
            {Hinweis,  "In Basis 8 gerechnet, nichts umzurechnen"},
        }},
        // no way for what is no result
        {"Division durch 0!", 10, 2, {}},
        {"Zahl 1 ungültig!", 8, 10, {}},
        {"0012", 10, 2, {}},
        {"19", 8, 10, {}},
        {"14  Rest ", 10, 2, {}},
        {"11", 10, 11, {}},
        {"11", 1, 10, {}},
    };
    // clang-format on
    const BaseGuard base(5);
    // The guard above keeps the base at 5 for the whole loop, a base that no row converts from or
    // into. A conversion that left its own base behind would therefore be noticed.
    for (const WayCase& c : cases) {
        const auto got = texts(umrechnungsweg(c.ergebnis, c.von, c.nach));
        EXPECT_EQ(got, c.zeilen) << c.ergebnis << " from base " << c.von << " into " << c.nach
                                 << ", got:\n"
                                 << shown(got);
        // Checked after each row, the ones without a way included: umrechnungsweg has to leave
        // stellenwert as it found it, also when it turns the input down.
        EXPECT_EQ(stellenwert, 5);
    }
}

// A line split at its blanks.
std::vector<std::string> words(const std::string& line) {
    // Extraction with >> skips runs of blanks, so the padding gives no empty words. "8¹ =  8 · 2 =
    // 16" becomes seven words, the same as a line without padding, and the readers can address
    // them by a fixed index.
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
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "8²" has
        // three bytes but counts 2, and "─" has three bytes but counts 1; size() would make
        // aligned lines look uneven.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// "8²" as its base "8" and its exponent "2", the raised digits read back.
std::pair<std::string, std::string> power(const std::string& token) {
    // The position in this list is the digit's value. The strings differ in length, two bytes for
    // ¹, ² and ³ and three for the others, so the loop below moves on by the size of the match and
    // not by a fixed step.
    static const std::vector<std::string> raised{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // One byte is enough for the base, because a table is read only for bases other than 10, and
    // those have a single digit.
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
        // Without a match i would not move and the loop would never end. The empty pair returned
        // here also fails the caller's comparisons of base and exponent.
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

// A cursor over the lines of one way. The readers below take the lines in the order they must
// appear, naming the kind they expect; the context goes into each message, so that a failure in a
// random round shows which conversion it came from.
class WayReader {
  public:
    WayReader(const std::vector<Wegzeile>& zeilen, std::string context)
        : zeilen_(zeilen), context_(std::move(context)) {}

    bool atEnd() const { return next_ >= zeilen_.size(); }
    // Steps forward only when the kind matches. Otherwise it records a failure, leaves the
    // position alone and returns null, so callers test the pointer before they use the line. The
    // pointer refers into the vector given to the constructor.
    const Wegzeile* take(Wegart art) {
        if (atEnd() || zeilen_[next_].art != art) {
            ADD_FAILURE() << context_ << ": line " << next_ << " is not a " << wegart(art);
            return nullptr;
        }
        return &zeilen_[next_++];
    }
    Wegart peek() const { return zeilen_[next_].art; }
    const std::string& context() const { return context_; }

  private:
    // A reference, not a copy: the vector has to outlive the reader and stay unchanged while it is
    // in use.
    const std::vector<Wegzeile>& zeilen_;
    std::string context_;
    std::size_t next_ = 0;
};

// The place-value table of part, base von; gives the sum it shows.
std::string readTable(WayReader& way, const std::string& part, int von) {
    const std::string base = std::to_string(von);
    // The expected sum comes from GMP reading part in base von directly, not from adding up the
    // lines shown, so it is independent of the table it checks.
    Gmp sum(part, von);
    std::size_t width = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Wegzeile* line = way.take(Wegart::Stelle);
        if (line == nullptr) {
            return {};
        }
        const std::vector<std::string> w = words(line->text());
        // The shape is checked before the words are used by index. In "8² = 64 · 1 = 64" the power
        // is word 0, the place value word 2, the digit word 4 and the digit value word 6.
        if (w.size() != 7 || w[1] != "=" || w[3] != "·" || w[5] != "=") {
            ADD_FAILURE() << way.context() << ": " << line->text();
            return {};
        }
        const auto [b, exponent] = power(w[0]);
        // The leftmost digit has the highest place: for "123" the places are 2, 1 and 0 as i goes
        // 0, 1, 2.
        const std::size_t place = part.size() - 1 - i;
        EXPECT_EQ(b, base) << way.context();
        EXPECT_EQ(exponent, std::to_string(place)) << way.context();
        Gmp placeValue;
        // Computed in GMP because places go up to 39 for a number of 40 digits, and a power such
        // as 9 to the 39th is far beyond 64 bits.
        mpz_ui_pow_ui(placeValue.get(), static_cast<unsigned long>(von), place);
        EXPECT_EQ(w[2], decimal(placeValue)) << way.context() << ": " << line->text();
        EXPECT_EQ(w[4], part.substr(i, 1)) << way.context() << ": " << line->text();
        Gmp value;
        mpz_mul_ui(value.get(), placeValue.get(), static_cast<unsigned long>(part[i] - '0'));
        EXPECT_EQ(w[6], decimal(value)) << way.context() << ": " << line->text();
        // The first line sets the width and each later one must match it. 0 stands for not yet
        // set, which no line that passed the shape check can have.
        width = width == 0 ? columns(line->text()) : width;
        EXPECT_EQ(columns(line->text()), width) << way.context() << ": values not aligned";
    }
    const Wegzeile* rule = way.take(Wegart::Strich);
    const Wegzeile* total = way.take(Wegart::Summe);
    if (rule == nullptr || total == nullptr) {
        return {};
    }
    // The rule and the sum start with blanks, so equal width means an equal right edge. For 123 in
    // base 8, 14 blanks and two strokes give 16 columns, as many as "8² = 64 · 1 = 64".
    EXPECT_EQ(columns(rule->text()), width) << way.context();
    EXPECT_EQ(columns(total->text()), width) << way.context() << ": sum not under the values";
    const std::vector<std::string> w = words(total->text());
    EXPECT_EQ(w.size(), 1U) << way.context();
    EXPECT_EQ(w.front(), decimal(sum)) << way.context();
    // Hands on the sum as the line shows it, so a division that follows is checked against the
    // text of the table.
    return w.front();
}

// The continued division of value, base 10, by nach; gives the digits the remainders read.
std::string readDivision(WayReader& way, const std::string& value, int nach) {
    std::string dividend = value;
    std::string remainders;
    std::size_t width = 0;
    // The end is tested after a line has been read, so the value 0 still needs its one line, "0 :
    // 2 = 0 Rest 0".
    for (;;) {
        const Wegzeile* line = way.take(Wegart::Teilen);
        if (line == nullptr) {
            return {};
        }
        const std::vector<std::string> w = words(line->text());
        if (w.size() != 7 || w[1] != ":" || w[3] != "=" || w[5] != "Rest") {
            ADD_FAILURE() << way.context() << ": " << line->text();
            return {};
        }
        // Links the steps: the first dividend is the value handed in, each later one the quotient
        // of the line before.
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
        // Each remainder is a single character here, since the caller divides only by bases below
        // 10. That is what allows the string to be reversed character by character further down.
        remainders += w[6];
        dividend = w[4];
        // Besides the quotient 0, a wrong quotient ends the loop too, as its mismatch is already
        // reported and the chain behind it proves nothing. Right quotients shrink at each step, so
        // the loop comes to an end.
        if (dividend == "0" || dividend != decimal(q)) {
            break;
        }
    }
    const Wegzeile* read = way.take(Wegart::Ablesen);
    if (read == nullptr) {
        return {};
    }
    const std::string head = "Reste von unten nach oben gelesen: ";
    EXPECT_EQ(read->text().substr(0, head.size()), head) << way.context();
    std::string digits;
    for (const std::string& d : words(read->text().substr(head.size()))) {
        digits += d;
    }
    // The first remainder is the lowest digit, hence the comparison with the remainders in
    // reverse.
    EXPECT_EQ(digits, std::string(remainders.rbegin(), remainders.rend())) << way.context();
    return digits;
}

// Random results of up to 40 digits, and quotients with a remainder, in every pair of bases.
TEST(Umrechnungsweg, RandomResultsInEveryPairOfBasesReadBackAgainstGmp) {
    // A fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // repeated.
    std::mt19937 random(20240);
    for (int von = kleinsteBasis; von <= groessteBasis; ++von) {
        for (int nach = kleinsteBasis; nach <= groessteBasis; ++nach) {
            // A base into itself gives a single note instead of a way; the table test has that
            // case.
            if (von == nach) {
                continue;
            }
            for (int round = 0; round < 12; ++round) {
                std::vector<std::string> parts{randomOperand(random, von, 40)};
                // Four of the twelve rounds, 2, 5, 8 and 11, convert a quotient with a remainder,
                // the others a single number.
                if (round % 3 == 2) {
                    std::string remainder = randomOperand(random, von, 20);
                    // Keeps a remainder of zero out of the input; a drawn "0" becomes "1".
                    if (remainder == "0") {
                        remainder = "1";
                    }
                    parts.push_back(remainder);
                }
                const std::string ergebnis =
                    parts.size() == 1 ? parts[0] : parts[0] + restTrenner + parts[1];
                const std::string context = ergebnis + " from base " + std::to_string(von) +
                                            " into " + std::to_string(nach);
                const std::vector<Wegzeile> zeilen = umrechnungsweg(ergebnis, von, nach);
                WayReader way(zeilen, context);
                std::string expected = basisname(nach) + basisTrenner;
                // Each part has its own heading and its own table or division, while the result
                // line comes once, after the last part. The expected text grows along with the
                // parts.
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    const Wegzeile* task = way.take(Wegart::Aufgabe);
                    ASSERT_NE(task, nullptr);
                    // Searched for rather than compared whole, because the heading may have
                    // "Quotient" or "Rest" in front and ", über Basis 10" behind.
                    EXPECT_NE(task->text().find(parts[i] + " aus Basis " + std::to_string(von) +
                                                " in Basis " + std::to_string(nach)),
                              std::string::npos)
                        << context << ": " << task->text();
                    // A number in base 10 needs no table, and a target of base 10 needs no
                    // division. Between two other bases both are read, and the sum of the table
                    // becomes the first dividend.
                    const std::string value = von == 10 ? parts[i] : readTable(way, parts[i], von);
                    const std::string target = nach == 10 ? value : readDivision(way, value, nach);
                    const Gmp gmp(parts[i], von);
                    // GMP converts the part straight from von to nach, without the detour through
                    // base 10, and so checks the steps as a whole.
                    EXPECT_EQ(target, gmp.text(nach)) << context;
                    expected += (i == 0 ? "" : restTrenner) + gmp.text(nach);
                }
                const Wegzeile* last = way.take(Wegart::Ergebnis);
                ASSERT_NE(last, nullptr);
                // Nothing may follow the result line; leftover lines would otherwise go unnoticed.
                EXPECT_TRUE(way.atEnd()) << context;
                EXPECT_EQ(last->text(), expected) << context;
                // the line of that base among all the bases, digit for digit
                const std::vector<std::string> all = umrechnungen(ergebnis, von);
                // The list leaves out the base von itself, so targets above it move down by one.
                // From base 8, base 7 has index 7 - 2 - 0 = 5 and base 9 has index 9 - 2 - 1 = 6.
                const auto index = static_cast<std::size_t>(nach - kleinsteBasis - (nach > von));
                // Stops the test before the access below if the list does not hold the eight other
                // bases.
                ASSERT_EQ(all.size(), 8U);
                EXPECT_EQ(last->text(), all[index]) << context;
            }
        }
    }
}

// The longest way: forty nines need a division for each of their 133 binary digits.
TEST(Umrechnungsweg, FortyNinesIntoBaseTwoDivideOnceForEachDigit) {
    const std::vector<Wegzeile> zeilen = umrechnungsweg(std::string(40, '9'), 10, 2);
    std::size_t divisions = 0;
    for (const Wegzeile& z : zeilen) {
        divisions += z.art == Wegart::Teilen ? 1 : 0;
    }
    // Halving drops one binary digit at a time until the quotient is 0, so the divisions number
    // the binary digits. The number is 10 to the 40th less 1, which lies between 2 to the 132nd
    // and 2 to the 133rd and so has 133 of them.
    EXPECT_EQ(divisions, 133U);
    EXPECT_EQ(zeilen.back().text(), "Basis 2: " + umrechnen(std::string(40, '9'), 10, 2));
}

} // namespace
