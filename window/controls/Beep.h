// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the window sounds a refusal, so that tests can count the beeps instead of
// hearing them.
#pragma once

using BeepFunction = void (*)();

void beep();

// Makes beep() call the given function instead of the platform's beep; nullptr brings the
// platform's back. Returns the function used before.
BeepFunction setBeepFunction(BeepFunction function);
