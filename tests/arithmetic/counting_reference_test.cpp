// SPDX-License-Identifier: GPL-3.0-or-later
// Product and quotient count place by place; the literal repeated addition and subtraction are
// kept here as the reference they must match exactly, text and all.
#include "base_guard.h"
#include "counting.h"
#include "operations.h"
#include "repeated_counting.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The digit string of value in the current base, built by counting up from zero.
std::string countedUpTo(unsigned value, std::size_t width) {
    std::string s = nullen(static_cast<std::ptrdiff_t>(width));
    for (unsigned i = 0; i < value; ++i) {
        erhoehen(s, s.size());
    }
    return nullenweg(s);
}

void expectSameAsReference(const std::string& zahl1, const std::string& zahl2) {
    EXPECT_EQ(produkt(zahl1, zahl2), produktByRepeatedAddition(zahl1, zahl2))
        << "base " << stellenwert << ": " << zahl1 << " * " << zahl2;
    if (zahl2 != "0") {
        EXPECT_EQ(ergebnistext(teilen(zahl1, zahl2)), quotientByRepeatedSubtraction(zahl1, zahl2))
            << "base " << stellenwert << ": " << zahl1 << " / " << zahl2;
    }
}

class AgainstRepeatedCounting : public testing::TestWithParam<int> {};

TEST_P(AgainstRepeatedCounting, AllPairsBelowBaseSquared) {
    BaseGuard base(GetParam());
    const unsigned limit = static_cast<unsigned>(GetParam() * GetParam());
    for (unsigned a = 0; a < limit; ++a) {
        const std::string zahl1 = countedUpTo(a, 3);
        for (unsigned b = 0; b < limit; ++b) {
            expectSameAsReference(zahl1, countedUpTo(b, 3));
        }
    }
}

TEST_P(AgainstRepeatedCounting, RandomPairsBelowBaseToTheFourth) {
    BaseGuard base(GetParam());
    const unsigned limit = static_cast<unsigned>(GetParam() * GetParam() * GetParam() * GetParam());
    std::mt19937 random(20261221u + static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<unsigned> below(0, limit - 1);
    for (int i = 0; i < 300; ++i) {
        expectSameAsReference(countedUpTo(below(random), 5), countedUpTo(below(random), 5));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, AgainstRepeatedCounting, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

} // namespace
