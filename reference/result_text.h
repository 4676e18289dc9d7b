// SPDX-License-Identifier: GPL-3.0-or-later
// A result read back from its text, and its lines in every other base written out, as the tests
// and fuzzers expect them: an oracle of its own, apart from the value the window carries and the
// words the Verlauf writes.
#pragma once

#include "conversion.h"
#include "counting.h"
#include "operations.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The parts of a result text of base basis, each without leading zeros: the number alone, or the
// quotient and its remainder. A text that is not such a result gives no parts.
inline std::vector<std::string> ergebnisteile(const std::string& ergebnis, int basis) {
    if (!basisgueltig(basis)) {
        return {};
    }
    const std::size_t trenner = ergebnis.find(restTrenner);
    std::vector<std::string> teile{ergebnis.substr(0, trenner)};
    if (trenner != std::string::npos) {
        teile.push_back(ergebnis.substr(trenner + restTrenner.size()));
    }
    for (const std::string& teil : teile) {
        // A part with leading zeros is some other text, not the number it would be without them.
        if (!normalisiert(teil, basis)) {
            return {};
        }
    }
    return teile;
}

// A result text of base basis in every other base from 2 to 10, one line each, lowest base first:
// "Basis 10: 511", or for a quotient "Basis 10: 14  Rest 2", part by part; no lines for a text
// that is no result.
inline std::vector<std::string> umrechnungen(const std::string& ergebnis, int basis) {
    const std::vector<std::string> teile = ergebnisteile(ergebnis, basis);
    if (teile.empty()) {
        return {};
    }
    std::vector<std::string> zeilen;
    for (int nach = kleinsteBasis; nach <= groessteBasis; ++nach) {
        if (nach == basis) {
            continue;
        }
        std::string zeile = "Basis " + std::to_string(nach) + ": ";
        for (std::size_t i = 0; i < teile.size(); ++i) {
            zeile += (i == 0 ? "" : restTrenner) + umrechnen(teile[i], basis, nach);
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}
