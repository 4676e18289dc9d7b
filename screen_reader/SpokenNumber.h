// SPDX-License-Identifier: GPL-3.0-or-later
// A result as a screen reader should say it. A speech synthesizer reads every run of digits as a
// decimal number: "1010" of base 2 would be heard as "one thousand ten". Outside base 10 the digits
// are therefore spoken one by one, and the base is named.
#pragma once

#include "ausgang.h"

#include <QString>

// A command's outcome named, with its base where the digits are spoken one by one: "Ergebnis,
// 21" in base 10, "Ergebnis in Basis 2, 1 0 1 0", a quotient part by part, and for a message
// "Ergebnis, Eingabe unkorrekt".
QString spokenResult(const QString& name, const Ausgang& ausgang);
