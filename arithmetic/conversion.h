// SPDX-License-Identifier: GPL-3.0-or-later
// The same number written in another base, counted rather than computed: it never becomes a
// machine integer, and its length is not bounded: forty nines of base 10 give 133 binary digits.
//
// Horner's scheme, counted in the target base: the source base and each digit value are first
// counted up from "0" there, one unit at a time; then each digit, from the left, makes one produkt
// (the value so far times the source base) and one summe (plus the digit). stellenwert is the
// target base while it counts (BaseGuard).
#pragma once

#include "operations.h"

#include <string>

// zahl, a normalised digit string of base von, as the normalised digit string of the same value
// in base nach; both bases from 2 to 10. stellenwert holds the same value afterwards as before,
// however the call ends.
std::string umrechnen(const std::string& zahl, int von, int nach);

// A result of base von in base nach, part by part.
Ergebnis umrechnen(const Ergebnis& ergebnis, int von, int nach);
