// SPDX-License-Identifier: GPL-3.0-or-later
// The working's digits heard with their place ("Stelle 3") as Left or Right lands on them. A
// screen reader says the character at the caret by its character command, which spells a longer
// text letter by letter, so the place follows it as a message of its own: a new description of
// the focused control, sent on the bridge's own connection (BridgeBus), since Qt 6.4's bridge
// sends a description change with the object in place of the text. At a line's first character
// the digit or sign itself is named with its place, and at a line's end what stands before it
// ("nach 1, Stelle 1"). A borrowed bundle's mark of two digits is one, told with what the place
// holds then: "Stelle 2, 1 0, also 5" in base 5.
#pragma once

#include <QString>

class TRechenwegMemo;

void sayDigitPlaces(TRechenwegMemo* memo);

// What is said after a step by character lands the caret where it stands: its place, with the
// digit or sign named at a line's start; nothing where no digit stands.
QString gesagtNachSchritt(const TRechenwegMemo& memo);
// What is said with the caret at a line's end: the line's last digit with its place.
QString gesagtAmZeilenende(const TRechenwegMemo& memo);
