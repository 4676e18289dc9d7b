// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

// Horner's scheme in the target base: the value so far is multiplied by the source base and the
// next digit is added, both written in the target base. Those two are counted up from "0" there,
// unit by unit, before the first digit is read; a digit character only picks its counted value.
std::string umrechnen(const std::string& zahl, int von, int nach) {
    assert(basisgueltig(von) && basisgueltig(nach));
    assert(normalisiert(zahl, von));
    const BaseGuard base(nach);
    std::vector<std::string> gezaehlt{"0"}; // gezaehlt[k] is k in base nach, up to von
    for (int k = 1; k <= von; ++k) {
        gezaehlt.push_back(summe(gezaehlt.back(), "1"));
    }
    const std::string& quellbasis = gezaehlt.back();
    std::string wert = "0";
    for (const char ziffer : zahl) {
        const auto k = static_cast<std::size_t>(static_cast<unsigned char>(ziffer) - '0');
        wert = summe(produkt(wert, quellbasis), gezaehlt[k]);
    }
    return wert;
}

Ergebnis umrechnen(const Ergebnis& ergebnis, int von, int nach) {
    return {umrechnen(ergebnis.zahl, von, nach),
            ergebnis.rest.empty() ? std::string() : umrechnen(ergebnis.rest, von, nach)};
}

std::string basisname(int basis) {
    return "Basis " + std::to_string(basis);
}

std::vector<std::string> ergebnisteile(const std::string& ergebnis, int basis) {
    if (!basisgueltig(basis)) {
        return {};
    }
    const std::size_t trenner = ergebnis.find(restTrenner);
    std::vector<std::string> teile{ergebnis.substr(0, trenner)}; // the quotient and its remainder
    if (trenner != std::string::npos) {
        teile.push_back(ergebnis.substr(trenner + restTrenner.size()));
    }
    for (const std::string& teil : teile) {
        // A result has no leading zeros; a part with them is some other text, refused rather
        // than read as the number it would be without them.
        if (!normalisiert(teil, basis)) {
            return {}; // a message, or anything else that is not a result of this base
        }
    }
    return teile;
}

std::vector<std::string> umrechnungen(const std::string& ergebnis, int basis) {
    const std::vector<std::string> teile = ergebnisteile(ergebnis, basis);
    if (teile.empty()) {
        return {};
    }
    std::vector<std::string> zeilen;
    for (int nach = kleinsteBasis; nach <= groessteBasis; ++nach) {
        if (nach == basis) {
            continue;
        }
        std::string zeile = basisname(nach) + basisTrenner;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            zeile += (i == 0 ? "" : restTrenner) + umrechnen(teile[i], basis, nach);
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}
