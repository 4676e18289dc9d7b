// SPDX-License-Identifier: GPL-3.0-or-later
// What a command must show, worked out from the two fields' texts as they stood when it was
// given: the check of the digits, the message or the arithmetic's result, the fields afterwards
// and which of them carry the mark of a failed check.
#pragma once

#include "rechenweg.h"

#include <QString>

#include <string>

struct CommandOutcome {
    QString ergebnis;
    QString zahl1; // the fields afterwards: normalised after a passed check, else as they were
    QString zahl2;
    bool marked1 = false;
    bool marked2 = false;
    bool passed = false;   // the digits passed the check
    bool isResult = false; // a number goes into the Verlauf, a message does not
};

CommandOutcome commandOutcome(const QString& zahl1, const QString& zahl2, int base,
                              Rechenart rechenart);

// Whether every character is a digit of the base; so is the empty text, which reads as 0.
bool digitsOfBase(const QString& text, int base);
