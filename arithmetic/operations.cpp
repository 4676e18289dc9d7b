// SPDX-License-Identifier: GPL-3.0-or-later
#include "operations.h"

#include "counting.h"
#include "vorbedingung.h"

#include <cstddef>
#include <utility>

namespace {

bool beideNormalisiert(const std::string& zahl1, const std::string& zahl2) {
    return normalisiert(zahl1, stellenwert) && normalisiert(zahl2, stellenwert);
}

std::string zeros(std::size_t n) {
    return nullen(static_cast<std::ptrdiff_t>(n));
}

} // namespace

bool kleiner(const std::string& zahl1, const std::string& zahl2) {
    return zahl1.size() != zahl2.size() ? zahl1.size() < zahl2.size() : zahl1 < zahl2;
}

std::string summe(const std::string& zahl1, const std::string& zahl2) {
    VORBEDINGUNG(beideNormalisiert(zahl1, zahl2));
    const std::size_t length = maximum(zahl1.size(), zahl2.size());
    // One zero more than the longer operand needs takes the final carry.
    std::string a = zeros(length - zahl1.size() + 1) + zahl1;
    const std::string b = zeros(length - zahl2.size() + 1) + zahl2;
    return nullenweg(addieren(std::move(a), b));
}

std::string differenz(const std::string& zahl1, const std::string& zahl2) {
    VORBEDINGUNG(beideNormalisiert(zahl1, zahl2) && !kleiner(zahl1, zahl2));
    return nullenweg(subtrahieren(zahl1, zahl2));
}

// Counting the multiplicand in as often as zahl2's value says would take up to 10^20 passes, so
// it is counted in place by place: shifted to each place of zahl2, as often as that place's digit.
std::string produkt(const std::string& zahl1, const std::string& zahl2) {
    VORBEDINGUNG(beideNormalisiert(zahl1, zahl2));
    const std::size_t l1 = zahl1.size();
    const std::size_t l2 = zahl2.size();
    std::string acc = zeros(l1 + l2); // room for any product of the two
    for (std::size_t place = l2; place >= 1; --place) {
        const std::size_t shift = l2 - place;
        const std::string shifted = zeros(l2 - shift) + zahl1 + zeros(shift);
        std::string counter(1, zahl2[place - 1]);
        while (counter != "0") {
            acc = addieren(std::move(acc), shifted);
            erniedrigen(counter, 1);
        }
    }
    return nullenweg(std::move(acc));
}

// The divisor is taken away place by place, shifted as far left as it goes first, and the quotient
// counts up at the matching place; each place fits the divisor at most base - 1 times.
Ergebnis teilen(const std::string& zahl1, const std::string& zahl2) {
    VORBEDINGUNG(beideNormalisiert(zahl1, zahl2) && zahl2 != "0");
    const std::size_t l1 = zahl1.size();
    const std::size_t l2 = zahl2.size();
    std::string rest = l1 < l2 ? zeros(l2 - l1) + zahl1 : zahl1;
    const std::size_t width = rest.size();
    std::string q = zeros(l1); // the quotient is at most zahl1, so it never needs more places
    for (std::size_t shift = width - l2 + 1; shift-- > 0;) {
        const std::string shifted = zahl2 + zeros(shift);
        // Equal lengths, so comparing character by character is comparing the values.
        const std::string aligned = zeros(width - shifted.size()) + shifted;
        while (rest >= aligned) {
            erhoehen(q, l1 - shift);
            rest = subtrahieren(std::move(rest), shifted);
        }
    }
    rest = nullenweg(std::move(rest));
    return {nullenweg(std::move(q)), rest == "0" ? std::string() : std::move(rest)};
}

std::string ergebnistext(const Ergebnis& ergebnis) {
    return ergebnis.rest.empty() ? ergebnis.zahl : ergebnis.zahl + restTrenner + ergebnis.rest;
}
