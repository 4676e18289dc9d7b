// GMP reads and writes the same digit strings by its own, independent means.
#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

class Gmp {
  public:
    Gmp() { mpz_init(value_); }
    explicit Gmp(const std::string& digits, int base) {
        EXPECT_EQ(mpz_init_set_str(value_, digits.c_str(), base), 0) << digits;
    }
    ~Gmp() { mpz_clear(value_); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;

    mpz_t& get() { return value_; }
    std::string text(int base) const {
        std::unique_ptr<char, void (*)(void*)> digits(mpz_get_str(nullptr, base, value_), free);
        return digits.get();
    }

  private:
    mpz_t value_;
};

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
        mpz_fdiv_qr(q.get(), rest.get(), a.get(), b.get());
        e.quotient = q.text(base);
        if (mpz_sgn(rest.get()) != 0) {
            e.quotient += "  Rest " + rest.text(base);
        }
    }
    return e;
}

std::string randomOperand(std::mt19937& random, int base) {
    std::uniform_int_distribution<int> length(1, 20), digit(0, base - 1);
    std::string s(static_cast<std::size_t>(length(random)), '0');
    for (char& c : s) {
        c = static_cast<char>('0' + digit(random));
    }
    return nullenweg(s);
}

class AgainstGmp : public testing::TestWithParam<int> {};

TEST_P(AgainstGmp, AllFourOperationsOnRandomOperands) {
    const int b = GetParam();
    BaseGuard base(b);
    std::mt19937 random(4711u + static_cast<unsigned>(b));
    for (int i = 0; i < 3000; ++i) {
        const std::string zahl1 = randomOperand(random, b);
        const std::string zahl2 = randomOperand(random, b);
        const Expected e = fromGmp(zahl1, zahl2, b);
        const std::string where = "base " + std::to_string(b) + ": " + zahl1 + ", " + zahl2;
        EXPECT_EQ(summe(zahl1, zahl2), e.sum) << where;
        if (!e.difference.empty()) {
            EXPECT_EQ(differenz(zahl1, zahl2), e.difference) << where;
        }
        EXPECT_EQ(produkt(zahl1, zahl2), e.product) << where;
        if (!e.quotient.empty()) {
            EXPECT_EQ(quotient(zahl1, zahl2), e.quotient) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBase, AgainstGmp, testing::Range(2, 11),
                         [](const auto& info) { return "Base" + std::to_string(info.param); });

} // namespace
