// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenart.h"

// Maps an operation to its sign, returned as a string because two signs need several UTF-8 bytes.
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
    // Reached only with a value outside the four enumerators; gives an empty sign.
    return {};
}
