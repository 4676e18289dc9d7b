// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations a command can run, and the sign each is written with where a calculation
// is written out: in a working and in the Verlauf's entries.
#pragma once

#include "operations.h"

#include <string>

enum class Rechenart { Summe, Differenz, Produkt, Quotient };

// "+", "−", "·", ":" (UTF-8).
std::string rechenzeichen(Rechenart rechenart);

// The operation's result in the current base, with the operation's own needs (zahl1 >= zahl2 for
// a difference, zahl2 != "0" for a quotient).
Ergebnis rechnen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart);
