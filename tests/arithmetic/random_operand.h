// SPDX-License-Identifier: GPL-3.0-or-later
// Random normalised digit strings of a base, from 1 to maxLength digits before the leading zeros
// go, so that short numbers and 0 come up as well as long ones.
#pragma once

#include "counting.h"

#include <cstddef>
#include <random>
#include <string>

inline std::string randomOperand(std::mt19937& random, int base, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(1, maxLength);
    std::uniform_int_distribution<int> digit(0, base - 1);
    std::string s(length(random), '0');
    for (char& c : s) {
        c = static_cast<char>('0' + digit(random));
    }
    return nullenweg(s);
}
