// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations on normalised operands (digits of the current base, no leading zeros
// unless the number is 0), assembled from nothing but the counting steps.
#pragma once

#include <string>

// What stands between a quotient and its remainder: "14  Rest 2". Its one home.
inline const std::string restTrenner = "  Rest ";

std::string summe(const std::string& zahl1, const std::string& zahl2);

// Needs zahl1 >= zahl2.
std::string differenz(const std::string& zahl1, const std::string& zahl2);

std::string produkt(const std::string& zahl1, const std::string& zahl2);

// Needs zahl2 != "0". Gives the quotient, followed by restTrenner and the remainder when that is
// not 0.
std::string quotient(const std::string& zahl1, const std::string& zahl2);
