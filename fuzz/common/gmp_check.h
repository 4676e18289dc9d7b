// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzers compare the counted arithmetic with: GMP, reading and writing the same digit
// strings.
#pragma once

#include <gmp.h>

#include <string>

// value as GMP writes it in base.
std::string gmpText(const mpz_t value, int base);

// The normalised digits zahl of base von, as GMP writes the same value in base nach.
std::string gmpConverted(const std::string& zahl, int von, int nach);

// The written working of a and b, normalised digits of base, under all four operations, against
// GMP: each result line holds GMP's result, a difference below 0 and a division by 0 get no
// lines, a quotient's first line names its quotient and remainder and its last line the
// remainder, and stellenwert is as it was. What disagrees first, or nullptr.
const char* workingDisagreement(const std::string& a, const std::string& b, int base);
