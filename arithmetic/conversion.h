// SPDX-License-Identifier: GPL-3.0-or-later
// The same number written in another base, counted rather than computed: it never becomes a
// machine integer, and its length is not bounded.
#pragma once

#include "operations.h"

#include <string>

// zahl, a normalised digit string of base von, as the normalised digit string of the same value
// in base nach; both bases from 2 to 10. stellenwert holds the same value afterwards as before,
// however the call ends.
std::string umrechnen(const std::string& zahl, int von, int nach);

// A result of base von in base nach, part by part.
Ergebnis umrechnen(const Ergebnis& ergebnis, int von, int nach);
