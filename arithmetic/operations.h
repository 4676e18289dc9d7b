// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations on normalised operands (digits of the current base, no leading zeros
// unless the number is 0), assembled from nothing but the counting steps.
#pragma once

#include <string>

std::string summe(const std::string& zahl1, const std::string& zahl2);

// Needs zahl1 >= zahl2.
std::string differenz(const std::string& zahl1, const std::string& zahl2);

std::string produkt(const std::string& zahl1, const std::string& zahl2);

// Between a quotient and its remainder.
inline const std::string restTrenner = "  Rest ";

// Needs zahl2 != "0". Gives the quotient, followed by restTrenner and the remainder when that is
// not 0.
std::string quotient(const std::string& zahl1, const std::string& zahl2);
