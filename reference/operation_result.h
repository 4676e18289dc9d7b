// SPDX-License-Identifier: GPL-3.0-or-later
// The result the operation itself gives for two operands, for the tests, fuzzers and benchmarks
// that write a working: the program passes the result its command worked out, these work it out
// again from the operations.
#pragma once

#include "base_guard.h"
#include "counting.h"
#include "operations.h"
#include "rechenart.h"

#include <string>

// The result of zahl1 and zahl2 under rechenart in base basis. Operands that give no result (not
// normalised digits of a base of the calculator, a difference below 0, a divisor 0) give "0",
// which the working refuses together with them.
inline Ergebnis ergebnisVon(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                            int basis) {
    if (!basisgueltig(basis) || !normalisiert(zahl1, basis) || !normalisiert(zahl2, basis)) {
        return {"0"};
    }
    const BaseGuard base(basis);
    const bool kleiner = zahl1.size() != zahl2.size() ? zahl1.size() < zahl2.size() : zahl1 < zahl2;
    switch (rechenart) {
    case Rechenart::Summe:
        return {summe(zahl1, zahl2)};
    case Rechenart::Differenz:
        return kleiner ? Ergebnis{"0"} : Ergebnis{differenz(zahl1, zahl2)};
    case Rechenart::Produkt:
        return {produkt(zahl1, zahl2)};
    case Rechenart::Quotient:
        return zahl2 == "0" ? Ergebnis{"0"} : teilen(zahl1, zahl2);
    }
    return {"0"};
}
