// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenart.h"

std::string rechenzeichen(Rechenart rechenart) {
    switch (rechenart) {
    case Rechenart::Summe:
        return "+";
    case Rechenart::Differenz:
        return "\u2212";
    case Rechenart::Produkt:
        return "\u00B7";
    case Rechenart::Quotient:
        return ":";
    }
    return {};
}

Ergebnis rechnen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart) {
    switch (rechenart) {
    case Rechenart::Summe:
        return {summe(zahl1, zahl2)};
    case Rechenart::Differenz:
        return {differenz(zahl1, zahl2)};
    case Rechenart::Produkt:
        return {produkt(zahl1, zahl2)};
    case Rechenart::Quotient:
        return teilen(zahl1, zahl2);
    }
    return {};
}
