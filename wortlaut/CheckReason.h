// SPDX-License-Identifier: GPL-3.0-or-later
// Why a field's text is no number of the base: its first character that is no digit of it, at
// the place where the user counts it (a letter with its accent, an emoji, a line break of two
// control characters: one character each), blanks and invisible characters by name.
#pragma once

#include <QString>
#include <QStringView>

// "Zeichen 3: Zeilenumbruch ist keine Ziffer zur Basis 10"; nothing when every character is a
// digit of the base, as for the empty text.
QString checkReason(const QString& text, int base);

// Why a field takes no text as long as text: "Höchstens 20 Stellen". The field counts what Qt
// counts, UTF-16 units, in which a digit is one and an emoji two; where text has a character that
// counts more than one, the first of them is named with its count: "Höchstens 20 Stellen; »🐰«
// zählt als 2".
QString lengthReason(const QString& text, int limit);

// Why the base field takes no text that makes no base from lowest to highest: "Stellenwert: nur 2
// bis 10".
QString baseReason(int lowest, int highest);

// A character as the user sees it, "»a«", or the name of what cannot be seen ("Tabulator"),
// judged by its first code point: what follows it in the same character (an accent, the joiner
// between the emoji of a family) shows with it or in it.
QString characterName(QStringView character);
