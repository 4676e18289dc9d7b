// SPDX-License-Identifier: GPL-3.0-or-later
// The same number written in another base, counted rather than computed: it never becomes a
// machine integer, and its length is not bounded.
#pragma once

#include <string>
#include <vector>

// zahl, a normalised digit string of base von, as the normalised digit string of the same value
// in base nach; both bases from 2 to 10. stellenwert holds the same value afterwards as before,
// however the call ends.
std::string umrechnen(const std::string& zahl, int von, int nach);

// A result text of base basis in every other base from 2 to 10, one line each, lowest base first:
// "Basis 10: 511", or for a quotient with remainder "Basis 10: 14  Rest 2", converted part by part.
// A text that is not such a result (a message, a part with leading zeros, or basis outside
// kleinsteBasis..groessteBasis) gives no lines.
std::vector<std::string> umrechnungen(const std::string& ergebnis, int basis);
