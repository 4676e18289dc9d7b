// SPDX-License-Identifier: GPL-3.0-or-later
// A GMP integer read from and written to digit strings: GMP's own, independent conversion, the
// reference the counting must agree with.
#pragma once

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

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
        std::unique_ptr<char, void (*)(void*)> digits(mpz_get_str(nullptr, base, value_),
                                                      std::free);
        return digits.get();
    }

  private:
    mpz_t value_;
};
