// SPDX-License-Identifier: GPL-3.0-or-later
// Why a field's text is no number of the base: its first character that is no digit of it, at
// the place where the user counts it (a letter with its accent, an emoji, a line break of two
// control characters: one character each), blanks and invisible characters by name.
#pragma once

#include <QString>

// "Zeichen 3: Zeilenumbruch ist keine Ziffer zur Basis 10"; nothing when every character is a
// digit of the base, as for the empty text.
QString checkReason(const QString& text, int base);
