// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the window's shown texts become what a screen reader sends to the speech
// synthesizer. At a screen reader's usual punctuation level a colon, a bracket, "=" or a guillemet
// is read out as a word ("Doppelpunkt"), which turns a short message into a long one; the spoken
// form says the same in words and pauses (a comma, a full stop) instead. The shown texts stay
// as they are.
#pragma once

#include <QString>

// A short shown text (a refusal, the reason of a failed check, a key and what it does) in words
// and pauses: "Stellenwert: nur 2 bis 10" becomes "Stellenwert, nur 2 bis 10", "Zeichen 5: »7« ist
// keine Ziffer zur Basis 5" becomes "Zeichen 5, die 7, ist keine Ziffer zur Basis 5", and a
// character that is heard as a pause is named ("das Komma").
QString sprechbar(const QString& shown);

// A name and what follows it, as one spoken phrase: "Zahl 1, 2 1 3 3".
QString nachName(const QString& name, const QString& spoken);
