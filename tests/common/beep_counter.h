// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the window's beeps while it lives, instead of sounding them.
#pragma once

#include "Beep.h"

struct BeepCounter {
    static inline int count = 0;
    BeepFunction before;
    BeepCounter() : before(setBeepFunction([] { ++count; })) { count = 0; }
    ~BeepCounter() { setBeepFunction(before); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
};
