// SPDX-License-Identifier: GPL-3.0-or-later
// The same number written in another base, counted rather than computed: it never becomes a
// machine integer, and its length is not bounded.
#pragma once

#include "operations.h"

#include <string>
#include <vector>

// zahl, a normalised digit string of base von, as the normalised digit string of the same value
// in base nach; both bases from 2 to 10. stellenwert holds the same value afterwards as before,
// however the call ends.
std::string umrechnen(const std::string& zahl, int von, int nach);

// A result of base von in base nach, part by part.
Ergebnis umrechnen(const Ergebnis& ergebnis, int von, int nach);

// "Basis 7": how a base is named wherever a number is said to be written in it.
std::string basisname(int basis);
// What stands between the base and the number in a line of every base: "Basis 7: 146".
inline const std::string basisTrenner = ": ";

// A result text of base basis in every other base from 2 to 10, one line each, lowest base first:
// "Basis 10: 511", or for a quotient with remainder "Basis 10: 14  Rest 2", converted part by part.
// A text that is not such a result (a message, a part with leading zeros, or basis outside
// kleinsteBasis..groessteBasis) gives no lines.
std::vector<std::string> umrechnungen(const std::string& ergebnis, int basis);

// The parts of a result text of base basis, each without leading zeros: the number alone, or the
// quotient and its remainder. A text that is not such a result gives no parts.
std::vector<std::string> ergebnisteile(const std::string& ergebnis, int basis);
