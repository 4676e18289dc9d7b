// SPDX-License-Identifier: GPL-3.0-or-later
// The digit check (every byte in every base), leading zeros, the two counting steps with their
// carry and borrow, the digit-by-digit addieren and subtrahieren, each as a table, and the
// steps' needs as death tests.
#include "base_guard.h"
#include "counting.h"

#include "vorbedingung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the digit-string primitives one by one, from the digit check and the zero helpers up to
// whole additions and subtractions. They read their base from the global stellenwert, so each test
// that depends on it puts a BaseGuard in front of the call, inside the loop where the base changes
// from row to row. Most tests walk a table and name the failing row in the message. The death
// tests come last and feed the same functions input they must refuse.
struct CheckCase {
    int base;
    std::string text;
    bool valid;
};

TEST(Zahlgueltig, AcceptsExactlyTheDigitsOfTheBase) {
    // The text with a zero byte is given its length, 3, because a plain literal would end at that
    // byte. Its literal is split so that "\0" and "2" are not read as one octal escape.
    const std::vector<CheckCase> cases = {
        {8, "0127", true},
        {8, "", true},
        {8, "8", false},
        {8, "19", false},
        {8, "1a", false},
        {8, "-1", false},
        {8, " 1", false},
        {8, "1 ", false},
        {8, "7777", true},
        {2, "0110", true},
        {2, "2", false},
        {2, "012", false},
        {10, "0123456789", true},
        {10, ":", false}, // the character one past "9"
        {10, "/", false}, // the character one before "0"
        {9, "8", true},
        {9, "9", false},
        {10,
         std::string("1\0"
                     "2",
                     3),
         false},
        {10, "\xB1", false}, // above 127: must not wrap into the digit range
        {10, "1\xFF", false},
        {10, "\xC2\xB9", false}, // UTF-8 superscript one
    };
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        EXPECT_EQ(zahlgueltig(c.text), c.valid)
            << "base " << c.base << ", text \"" << c.text << "\"";
    }
}

TEST(Zahlgueltig, EveryByteInEveryBase) {
    for (int base = 2; base <= 10; ++base) {
        BaseGuard guard(base);
        for (int code = 0; code < 256; ++code) {
            // The expected value comes from the character codes alone: in base 8 the codes of '0'
            // to '7' are digits and the other 248 are not.
            const bool digit = code >= '0' && code < '0' + base;
            EXPECT_EQ(zahlgueltig(std::string(1, static_cast<char>(code))), digit)
                << "base " << base << ", code " << code;
        }
    }
}

TEST(Nullenweg, RemovesLeadingZerosOnly) {
    // The last zero stays, so "0000" gives "0", and an empty text becomes "0" too. Digits are not
    // checked: "0a" simply loses its zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0000", "0"}, {"00100", "100"}, {"1000", "1000"}, {"007", "7"}, {"070", "70"},
        {"0", "0"},    {"", "0"},        {"0a", "a"},      {"a0", "a0"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(nullenweg(in), out) << "\"" << in << "\"";
    }
}

TEST(Nullen, GivesThatManyZerosAndNoneForNonPositiveCounts) {
    EXPECT_EQ(nullen(0), "");
    EXPECT_EQ(nullen(-3), "");
    EXPECT_EQ(nullen(3), "000");
    EXPECT_EQ(nullen(40), std::string(40, '0'));
}

TEST(Maximum, GivesTheLarger) {
    EXPECT_EQ(maximum(3, 7), 7u);
    EXPECT_EQ(maximum(7, 3), 7u);
    EXPECT_EQ(maximum(0, 0), 0u);
}

// The position counts from 1 at the left, and the step acts on that place as if the text ended
// there.
struct StepCase {
    int base;
    std::string before;
    std::size_t position;
    std::string after;
};

TEST(Erhoehen, CountsUpWithCarry) {
    // "19" stepped at place 1 becomes "29", the 9 untouched. "0999" at place 4 turns three nines
    // to 0 and the leading 0 to 1.
    const std::vector<StepCase> cases = {
        {8, "077", 3, "100"}, {2, "011", 3, "100"},   {10, "0999", 4, "1000"}, {10, "19", 1, "29"},
        {10, "09", 2, "10"},  {5, "0404", 2, "1004"}, {10, "08", 2, "09"},
    };
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        std::string s = c.before;
        erhoehen(s, c.position);
        EXPECT_EQ(s, c.after) << "base " << c.base << ", " << c.before << " at " << c.position;
    }
}

TEST(Erniedrigen, CountsDownWithBorrow) {
    // "200" at place 2 in base 3: the 0 becomes 2, the borrow turns the first 2 into 1, and the
    // last place keeps its 0.
    const std::vector<StepCase> cases = {
        {8, "100", 3, "077"}, {10, "10", 2, "09"},  {2, "1000", 4, "0111"},
        {10, "29", 1, "19"},  {3, "200", 2, "120"}, {10, "01", 2, "00"},
    };
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        std::string s = c.before;
        erniedrigen(s, c.position);
        EXPECT_EQ(s, c.after) << "base " << c.base << ", " << c.before << " at " << c.position;
    }
}

struct PairCase {
    int base;
    std::string a;
    std::string b;
    std::string result;
};

TEST(Addieren, CountsTheSecondIntoTheFirstKeepingTheLength) {
    // The leading zero is the room for the last carry. In base 7, 6 + 6 is 15 and with a carry 16,
    // so "0666" twice gives "1665".
    const std::vector<PairCase> cases = {
        {10, "0099", "0001", "0100"}, {10, "000", "000", "000"},   {10, "0999", "0999", "1998"},
        {8, "077", "001", "100"},     {2, "0111", "0001", "1000"}, {2, "0101", "0011", "1000"},
        {7, "0666", "0666", "1665"},
    };
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        EXPECT_EQ(addieren(c.a, c.b), c.result) << "base " << c.base << ": " << c.a << " + " << c.b;
    }
}

TEST(Subtrahieren, AlignsAtTheRightAndKeepsTheLength) {
    // The shorter second number is lined up at its last digit, and the result keeps its leading
    // zeros: "1000" less "999" is "0001".
    const std::vector<PairCase> cases = {
        {8, "10", "7", "01"},        {10, "100", "1", "099"}, {10, "5", "5", "0"},
        {10, "1000", "999", "0001"}, {2, "100", "1", "011"},  {10, "7", "0", "7"},
        {4, "3000", "0001", "2333"},
    };
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        EXPECT_EQ(subtrahieren(c.a, c.b), c.result)
            << "base " << c.base << ": " << c.a << " - " << c.b;
    }
}

// The misuses the counting steps' needs exist to catch, in every build.
TEST(CountingPreconditionsDeathTest, FireOnMisuse) {
    // This style runs the test binary afresh for each death check, so the child gets there by
    // repeating the test from its start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BaseGuard base(10);
    // An empty pattern matches whatever is printed, so these four ask only that the process dies.
    EXPECT_DEATH(
        {
            std::string s = "9";
            erhoehen(s, 1);
        },
        ""); // carry past position 1
    EXPECT_DEATH(
        {
            std::string s = "0";
            erniedrigen(s, 1);
        },
        ""); // borrow past position 1
    EXPECT_DEATH(
        {
            std::string s = "12";
            erhoehen(s, 3);
        },
        ""); // position past the end
    EXPECT_DEATH(
        {
            std::string s = "12";
            erhoehen(s, 0);
        },
        "");
    EXPECT_DEATH(addieren("01", "1"), vorbedingungVerletztText);      // unequal lengths
    EXPECT_DEATH(subtrahieren("1", "10"), vorbedingungVerletztText);  // b longer than a
    EXPECT_DEATH(subtrahieren("10", "11"), vorbedingungVerletztText); // b larger than a
    EXPECT_DEATH(addieren("0a", "01"), vorbedingungVerletztText);     // not a digit string
    // Set directly, since the guard above still holds the earlier base and restores it at the end.
    stellenwert = 11;
    EXPECT_DEATH(zahlgueltig("1"), vorbedingungVerletztText); // a base the counting is not made for
}

} // namespace
