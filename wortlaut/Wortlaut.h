// SPDX-License-Identifier: GPL-3.0-or-later
// The words and forms the calculator writes and says around the arithmetic's digits, kept here
// once for the Verlauf and the window alike.
#pragma once

#include "rechenweg.h"

#include <QString>

#include <string>

// A base as the window names it: "Basis 8".
QString basisName(int basis);

// Whether a screen reader should say the digits of the base one by one: in every base but 10,
// whose numbers it reads right, since "1010" of base 2 is no thousand and ten.
bool einzelnGesprochen(int basis);

// Digits as a screen reader should say them in the base: as a number, or one by one.
QString inBasisGesprochen(const QString& ziffern, int basis);

// Every run of digits with a blank between its digits: "1010  Rest 11" gives "1 0 1 0  Rest 1 1".
QString ziffernEinzeln(const QString& text);

// The word shown and said before a line of a working: "Aufgabe", "Zahl", "Übertrag",
// "Entbündeln", "Strich", "Teilprodukt", "Vielfaches", "Ergebnis", "Schritt", "Rest", "Probe".
QString zeilenart(Art art);
