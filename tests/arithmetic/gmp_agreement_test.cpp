// SPDX-License-Identifier: GPL-3.0-or-later
// GMP reads and writes the same digit strings by its own, independent means.
#include "base_guard.h"
#include "counting.h"
#include "gmp_number.h"
#include "operations.h"
#include "random_operand.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Compares the four operations with GMP on random operands in the bases 2 to 10. For each pair,
// fromGmp works out the expected texts, and the test sets them beside what the counting returns. A
// difference or quotient that is not defined for the pair stays empty, which tells the test to
// skip that call.
struct Expected {
    std::string sum, difference, product, quotient;
};

Expected fromGmp(const std::string& zahl1, const std::string& zahl2, int base) {
    Gmp a(zahl1, base), b(zahl2, base), r;
    Expected e;
    mpz_add(r.get(), a.get(), b.get());
    e.sum = r.text(base);
    if (mpz_cmp(a.get(), b.get()) >= 0) {
        mpz_sub(r.get(), a.get(), b.get());
        e.difference = r.text(base);
    }
    mpz_mul(r.get(), a.get(), b.get());
    e.product = r.text(base);
    if (mpz_sgn(b.get()) != 0) {
        Gmp q, rest;
        // Floor division equals the ordinary one here, as digit strings carry no minus sign.
        mpz_fdiv_qr(q.get(), rest.get(), a.get(), b.get());
        e.quotient = q.text(base);
        // A remainder of zero is left out, as in the text that ergebnistext writes.
        if (mpz_sgn(rest.get()) != 0) {
            e.quotient += restTrenner + rest.text(base);
        }
    }
    return e;
}

class AgainstGmp : public testing::TestWithParam<int> {};

TEST_P(AgainstGmp, AllFourOperationsOnRandomOperands) {
    const int b = GetParam();
    BaseGuard base(b);
    // A fixed seed for each base makes a failing pair come up again on the next run.
    std::mt19937 random(4711u + static_cast<unsigned>(b));
    for (int i = 0; i < 3000; ++i) {
        const std::string zahl1 = randomOperand(random, b, 20);
        const std::string zahl2 = randomOperand(random, b, 20);
        const Expected e = fromGmp(zahl1, zahl2, b);
        const std::string where = "base " + std::to_string(b) + ": " + zahl1 + ", " + zahl2;
        EXPECT_EQ(summe(zahl1, zahl2), e.sum) << where;
        // Zero is written "0", so an empty text can only mean zahl1 is the smaller.
        if (!e.difference.empty()) {
            EXPECT_EQ(differenz(zahl1, zahl2), e.difference) << where;
        }
        EXPECT_EQ(produkt(zahl1, zahl2), e.product) << where;
        if (!e.quotient.empty()) {
            EXPECT_EQ(ergebnistext(teilen(zahl1, zahl2)), e.quotient) << where;
        }
    }
}

// The end of Range is exclusive, so the last base is 10.
INSTANTIATE_TEST_SUITE_P(EveryBase, AgainstGmp, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

} // namespace
