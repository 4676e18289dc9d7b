// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion against GMP's own reading and writing of digit strings, and the lines the
// result field's tooltip gets from a result text.
#include "base_guard.h"
#include "conversion.h"
#include "counting.h"
#include "gmp_number.h"
#include "random_operand.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Checks umrechnen and umrechnungen in two ways: digit strings converted between bases 2 to 10 are
// compared with GMP's answer, and fixed tables cover results with a remainder and texts that must
// give no lines. The parameterized tests run once for each source base and loop over the targets.
// Their conversions go through converted, which also checks that the global stellenwert is left
// alone; the table tests set it to 5 and check that themselves.
std::string fromGmp(const std::string& zahl, int von, int nach) {
    return Gmp(zahl, von).text(nach);
}

// Converts with stellenwert set to a base that is neither of the two, and checks it is left so.
std::string converted(const std::string& zahl, int von, int nach, int current) {
    // The guard lives until the function returns, so the check below sees what umrechnen left
    // behind, before the previous base is put back.
    const BaseGuard base(current);
    std::string result = umrechnen(zahl, von, nach);
    EXPECT_EQ(stellenwert, current) << zahl << " from base " << von << " to " << nach;
    return result;
}

class EveryTargetBase : public testing::TestWithParam<int> {};

TEST_P(EveryTargetBase, RandomNumbersUpToFortyDigitsAgreeWithGmpAndComeBack) {
    const int von = GetParam();
    // A fixed seed for each source base makes a failure repeatable and gives each base its own
    // sequence.
    std::mt19937 random(1871u + static_cast<unsigned>(von));
    std::uniform_int_distribution<int> anyBase(2, 10);
    for (int nach = 2; nach <= 10; ++nach) {
        for (int i = 0; i < 60; ++i) {
            const std::string zahl = randomOperand(random, von, 40);
            const std::string where =
                zahl + " from base " + std::to_string(von) + " to " + std::to_string(nach);
            const std::string there = converted(zahl, von, nach, anyBase(random));
            EXPECT_EQ(there, fromGmp(zahl, von, nach)) << where;
            // The way back compares strings, not values, so a leading zero gained or a digit lost
            // in either direction fails here.
            EXPECT_EQ(converted(there, nach, von, anyBase(random)), zahl) << where << " and back";
        }
    }
}

TEST_P(EveryTargetBase, ZeroOneAndTheLargestFortyDigitNumber) {
    const int von = GetParam();
    // Forty times the highest digit is von to the power of 40, less 1: forty ones for base 2,
    // which is 1099511627775 in base 10. From base 10 to base 2 the result grows to 133 digits.
    const std::string largest(40, static_cast<char>('0' + von - 1));
    for (int nach = 2; nach <= 10; ++nach) {
        EXPECT_EQ(converted("0", von, nach, 8), "0");
        EXPECT_EQ(converted("1", von, nach, 8), "1");
        const std::string there = converted(largest, von, nach, 8);
        EXPECT_EQ(there, fromGmp(largest, von, nach)) << "from base " << von << " to " << nach;
        EXPECT_EQ(converted(there, nach, von, 8), largest) << "from base " << nach << " back";
    }
}

// Range leaves out its end, so the source bases are 2 to 10.
INSTANTIATE_TEST_SUITE_P(FromEveryBase, EveryTargetBase, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

TEST(Umrechnen, TheBaseItselfAndItsHighestDigitInEveryOtherBase) {
    for (int von = 2; von <= 10; ++von) {
        const std::string highest(1, static_cast<char>('0' + von - 1));
        for (int nach = 2; nach <= 10; ++nach) {
            // "10" read in base von is von itself: from base 8 to base 2 it becomes "1000", and
            // the highest digit "7" becomes "111". Here stellenwert equals the source base, in the
            // next line the target.
            EXPECT_EQ(converted("10", von, nach, von), fromGmp("10", von, nach));
            EXPECT_EQ(converted(highest, von, nach, nach), fromGmp(highest, von, nach));
        }
    }
}

// The quotient and the remainder are both written in base von before and in base nach after; an
// empty remainder means there is none and must stay empty, not become "0".
struct ErgebnisCase {
    int von;
    Ergebnis ergebnis;
    int nach;
    Ergebnis umgerechnet;
};

TEST(Umrechnen, AResultPartByPartAndNoRemainderWhereItHasNone) {
    const std::vector<ErgebnisCase> cases{
        {10, {"14", "2"}, 2, {"1110", "10"}}, // 100 by 7
        {10, {"14", "2"}, 9, {"15", "2"}},
        {8, {"111", ""}, 10, {"73", ""}}, // 777 by 7, no remainder
        {8, {"15", ""}, 2, {"1101", ""}}, // a sum: 12 + 3
        {2, {"0", ""}, 10, {"0", ""}},
        {3, {"0", "1"}, 10, {"0", "1"}}, // 1 by 2
    };
    for (const auto& c : cases) {
        // No row converts from or to base 5, so an umrechnen that used stellenwert in place of its
        // arguments would show up.
        const BaseGuard base(5);
        EXPECT_EQ(umrechnen(c.ergebnis, c.von, c.nach), c.umgerechnet)
            << ergebnistext(c.ergebnis) << " from base " << c.von << " to " << c.nach;
        EXPECT_EQ(stellenwert, 5);
    }
}

// The expected lines run upwards through bases 2 to 10 without the result's own base; an empty
// list means that the text must not be taken for a result.
struct TooltipCase {
    int base;
    std::string ergebnis;
    std::vector<std::string> lines;
};

TEST(Umrechnungen, EveryOtherBaseForAResultAndNothingForAMessage) {
    // The forty-digit row needs 133 bits, more than a 128-bit integer holds. In the rows with a
    // remainder both parts are converted separately: 14 and 2 become 1110 and 10 in base 2.
    const std::vector<TooltipCase> cases{
        {8,
         "15", // a sum: 12 + 3
         {"Basis 2: 1101", "Basis 3: 111", "Basis 4: 31", "Basis 5: 23", "Basis 6: 21",
          "Basis 7: 16", "Basis 9: 14", "Basis 10: 13"}},
        {10,
         "9999999999999999999800000000000000000001", // twenty nines times twenty nines
         {"Basis 2: 111010110001100101001111100011100001101011100101001001011111110100000111000"
          "1001100110101001001010010100111001111000000000000000000001",
          "Basis 3: 211112220011011200002021020221120011011112022021011212111111100222220002210"
          "110110000",
          "Basis 4: 1311203022133013003113022102333220032021212221022110321320000000001",
          "Basis 5: 1210032444340421004444444444343034234300000000000000000001",
          "Basis 6: 2021220044505011152024443355320022452144235254030213",
          "Basis 7: 162311002124535240363253135265236652506045660551",
          "Basis 8: 165431237070327122277501611465112247170000001",
          "Basis 9: 745804150067227504145267155444328802713400"}},
        {10,
         "14  Rest 2", // 100 by 7
         {"Basis 2: 1110  Rest 10", "Basis 3: 112  Rest 2", "Basis 4: 32  Rest 2",
          "Basis 5: 24  Rest 2", "Basis 6: 22  Rest 2", "Basis 7: 20  Rest 2",
          "Basis 8: 16  Rest 2", "Basis 9: 15  Rest 2"}},
        {8,
         "111", // 777 by 7, no remainder
         {"Basis 2: 1001001", "Basis 3: 2201", "Basis 4: 1021", "Basis 5: 243", "Basis 6: 201",
          "Basis 7: 133", "Basis 9: 81", "Basis 10: 73"}},
        {2,
         "0",
         {"Basis 3: 0", "Basis 4: 0", "Basis 5: 0", "Basis 6: 0", "Basis 7: 0", "Basis 8: 0",
          "Basis 9: 0", "Basis 10: 0"}},
        {10, "Eingabe unkorrekt", {}},
        {10, "Zahl 2 > Zahl 1", {}},
        {10, "Division durch 0!", {}},
        {10, "", {}},
        {8, "18", {}},        // not a number of this base
        {8, "12  Rest ", {}}, // a remainder with no digits
        {8, "  Rest 3", {}},  // a quotient with no digits
        {8, "1 Rest 2", {}},  // not the result's separator
        {8, "1  Rest 2  Rest 3", {}},
        {8, "0012", {}}, // leading zeros: never a result, so not read as 12
        {8, "12  Rest 03", {}},
        {8, "012  Rest 3", {}},
        {8, "00", {}},
        {11, "15", {}}, // no base of the calculator
        {1, "0", {}},
    };
    for (const auto& c : cases) {
        // Base 5 is no row's own base, so reading stellenwert instead of the argument would drop
        // the line for base 5.
        const BaseGuard base(5);
        EXPECT_EQ(umrechnungen(c.ergebnis, c.base), c.lines)
            << "\"" << c.ergebnis << "\" in base " << c.base;
        EXPECT_EQ(stellenwert, 5);
    }
}

} // namespace
