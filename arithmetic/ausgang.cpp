// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgang.h"

#include "base_guard.h"
#include "counting.h"

#include <utility>

namespace {

// Carries out one command on two typed operands. ausrechnen sets the base, checks and normalises
// the texts, and rechne then picks the operation or a message. The outcome stays a variant until
// ausgangText turns it into display text.
std::string meldungText(Meldung meldung) {
    switch (meldung) {
    case Meldung::EingabeUnkorrekt:
        return "Eingabe unkorrekt";
    case Meldung::Zahl2GroesserZahl1:
        return "Zahl 2 > Zahl 1";
    case Meldung::DivisionDurchNull:
        return "Division durch 0!";
    }
    return {};
}

Ausgang rechne(Rechenart rechenart, const std::string& zahl1, const std::string& zahl2, int basis) {
    switch (rechenart) {
    case Rechenart::Summe:
        return {Ergebnis{summe(zahl1, zahl2)}, basis};
    case Rechenart::Differenz:
        // differenz stops the program on a smaller first number, so this test comes first; 9 minus
        // 10 ends here because 9 has fewer digits.
        if (kleiner(zahl1, zahl2)) {
            return {Meldung::Zahl2GroesserZahl1, basis};
        }
        return {Ergebnis{differenz(zahl1, zahl2)}, basis};
    case Rechenart::Produkt:
        return {Ergebnis{produkt(zahl1, zahl2)}, basis};
    case Rechenart::Quotient:
        // Comparing with one "0" is enough because nullenweg has already reduced "000" or an empty
        // text to it.
        if (zahl2 == "0") {
            return {Meldung::DivisionDurchNull, basis};
        }
        return {teilen(zahl1, zahl2), basis};
    }
    return {};
}

} // namespace

std::string ausgangText(const Ausgang& ausgang) {
    if (const Ergebnis* ergebnis = ausgang.ergebnis()) {
        return ergebnistext(*ergebnis);
    }
    if (const Meldung* meldung = std::get_if<Meldung>(&ausgang.wert)) {
        return meldungText(*meldung);
    }
    return {};
}

Rechnung ausrechnen(Rechenart rechenart, std::string text1, std::string text2, int basis) {
    // Must precede the check, since zahlgueltig and the operations read stellenwert.
    const BaseGuard base(basis);
    Rechnung rechnung;
    if (!(zahlgueltig(text1) && zahlgueltig(text2))) {
        // A second field of nothing but zeros (or nothing at all) says more than the bad input.
        const bool durchNull = rechenart == Rechenart::Quotient && nullenweg(text2) == "0";
        // For a quotient in base 8, "9" and "00" report the division by zero, "9" and "5" the bad
        // input.
        rechnung.ausgang = {durchNull ? Meldung::DivisionDurchNull : Meldung::EingabeUnkorrekt,
                            basis};
        rechnung.zahl1 = std::move(text1);
        rechnung.zahl2 = std::move(text2);
        return rechnung;
    }
    rechnung.gelesen = true;
    // An empty text passes the check and becomes "0" here; "007" becomes "7".
    rechnung.zahl1 = nullenweg(std::move(text1));
    rechnung.zahl2 = nullenweg(std::move(text2));
    rechnung.ausgang = rechne(rechenart, rechnung.zahl1, rechnung.zahl2, basis);
    return rechnung;
}
