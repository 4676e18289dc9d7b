// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <cassert>
#include <cstddef>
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
