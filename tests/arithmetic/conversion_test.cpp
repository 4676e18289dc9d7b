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

std::string fromGmp(const std::string& zahl, int von, int nach) {
    return Gmp(zahl, von).text(nach);
}

// Converts with stellenwert set to a base that is neither of the two, and checks it is left so.
std::string converted(const std::string& zahl, int von, int nach, int current) {
    const BaseGuard base(current);
    std::string result = umrechnen(zahl, von, nach);
    EXPECT_EQ(stellenwert, current) << zahl << " from base " << von << " to " << nach;
    return result;
}

class EveryTargetBase : public testing::TestWithParam<int> {};

TEST_P(EveryTargetBase, RandomNumbersUpToFortyDigitsAgreeWithGmpAndComeBack) {
    const int von = GetParam();
    std::mt19937 random(1871u + static_cast<unsigned>(von));
    std::uniform_int_distribution<int> anyBase(2, 10);
    for (int nach = 2; nach <= 10; ++nach) {
        for (int i = 0; i < 60; ++i) {
            const std::string zahl = randomOperand(random, von, 40);
            const std::string where =
                zahl + " from base " + std::to_string(von) + " to " + std::to_string(nach);
            const std::string there = converted(zahl, von, nach, anyBase(random));
            EXPECT_EQ(there, fromGmp(zahl, von, nach)) << where;
            EXPECT_EQ(converted(there, nach, von, anyBase(random)), zahl) << where << " and back";
        }
    }
}

TEST_P(EveryTargetBase, ZeroOneAndTheLargestFortyDigitNumber) {
    const int von = GetParam();
    const std::string largest(40, static_cast<char>('0' + von - 1));
    for (int nach = 2; nach <= 10; ++nach) {
        EXPECT_EQ(converted("0", von, nach, 8), "0");
        EXPECT_EQ(converted("1", von, nach, 8), "1");
        const std::string there = converted(largest, von, nach, 8);
        EXPECT_EQ(there, fromGmp(largest, von, nach)) << "from base " << von << " to " << nach;
        EXPECT_EQ(converted(there, nach, von, 8), largest) << "from base " << nach << " back";
    }
}

INSTANTIATE_TEST_SUITE_P(FromEveryBase, EveryTargetBase, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

TEST(Umrechnen, TheBaseItselfAndItsHighestDigitInEveryOtherBase) {
    for (int von = 2; von <= 10; ++von) {
        const std::string highest(1, static_cast<char>('0' + von - 1));
        for (int nach = 2; nach <= 10; ++nach) {
            EXPECT_EQ(converted("10", von, nach, von), fromGmp("10", von, nach));
            EXPECT_EQ(converted(highest, von, nach, nach), fromGmp(highest, von, nach));
        }
    }
}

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
        const BaseGuard base(5);
        EXPECT_EQ(umrechnen(c.ergebnis, c.von, c.nach), c.umgerechnet)
            << ergebnistext(c.ergebnis) << " from base " << c.von << " to " << c.nach;
        EXPECT_EQ(stellenwert, 5);
    }
}

} // namespace
