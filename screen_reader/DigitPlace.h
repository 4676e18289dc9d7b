// SPDX-License-Identifier: GPL-3.0-or-later
// The working's digits heard with their place ("Stelle 3") as Left or Right lands on them. A
// screen reader says the character at the caret by its character command, which spells a longer
// text letter by letter, so the place follows it as a message of its own.
#pragma once

class TRechenwegMemo;

void sayDigitPlaces(TRechenwegMemo* memo);
