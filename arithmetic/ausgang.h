// SPDX-License-Identifier: GPL-3.0-or-later
// What one command gave: a number, a quotient with its remainder, or a message. Made once, by
// ausrechnen(), which alone checks a command's rules; the result field, the tooltip, the spoken
// outcome, the marks and the Verlauf take it from there, never by reading the field's text again.
#pragma once

#include "operations.h"
#include "rechenart.h"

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

// One command as it read its operands and what it gave.
struct Rechnung {
    // Both operands passed the check: zahl1 and zahl2 are then normalised, and the operand fields
    // show them so. After a failed check they are the texts as typed.
    bool gelesen = false;
    std::string zahl1;
    std::string zahl2;
    Ausgang ausgang;
};

// A command on the operand fields' 8-bit texts in a base: every character a digit of the base
// ("Eingabe unkorrekt"), an empty field read as 0; a difference not below 0 ("Zahl 2 > Zahl 1");
// a divisor not 0 ("Division durch 0!", which also wins over a failed check when the second text
// is nothing but zeros or nothing at all). Only then the operation runs, its needs met.
Rechnung ausrechnen(Rechenart rechenart, std::string text1, std::string text2, int basis);
