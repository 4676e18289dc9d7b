// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations a command can run, and the sign each is written with where a calculation
// is written out: in a working and in the Verlauf's entries.
#pragma once

#include <string>

enum class Rechenart { Summe, Differenz, Produkt, Quotient };

// "+", "−", "·", ":" (UTF-8).
std::string rechenzeichen(Rechenart rechenart);
