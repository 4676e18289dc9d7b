// SPDX-License-Identifier: GPL-3.0-or-later
// What one command gave, made once as its handler writes the result field: a number, a quotient
// with its remainder, or a message. The tooltip, the spoken outcome, the marks and the Verlauf
// take it from here, never by reading the field's text again.
#pragma once

#include "operations.h"

#include <string>
#include <variant>

enum class Meldung { EingabeUnkorrekt, Zahl2GroesserZahl1, DivisionDurchNull };

struct Ausgang {
    // Nothing before the first command.
    std::variant<std::monostate, Ergebnis, Meldung> wert;
    int basis = 0; // the base the command worked in

    const Ergebnis* ergebnis() const { return std::get_if<Ergebnis>(&wert); }
    bool ist(Meldung meldung) const {
        const Meldung* gemeldet = std::get_if<Meldung>(&wert);
        return gemeldet != nullptr && *gemeldet == meldung;
    }
};

// What the result field shows for it: the result's text, the message, or nothing.
std::string ausgangText(const Ausgang& ausgang);
