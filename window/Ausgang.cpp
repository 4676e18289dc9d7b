// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgang.h"

namespace {

// Turns a command's outcome into the text for the result field; which alternative the variant
// holds decides between the result's text, a fixed message and nothing.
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

} // namespace

std::string ausgangText(const Ausgang& ausgang) {
    if (const Ergebnis* ergebnis = ausgang.ergebnis()) {
        return ergebnistext(*ergebnis);
    }
    if (const Meldung* meldung = std::get_if<Meldung>(&ausgang.wert)) {
        return meldungText(*meldung);
    }
    // Neither alternative is held before the first command, so the text is empty.
    return {};
}
