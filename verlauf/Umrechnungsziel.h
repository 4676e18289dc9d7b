// SPDX-License-Identifier: GPL-3.0-or-later
// The base the way of a conversion goes into: the one the user chose last, by putting the caret
// on its line of the bases, unless that is the entry's own; else base 10, the base everyone
// reads, or base 2 for an entry of base 10.
#pragma once

#include "Eintrag.h"

#include <optional>

class Umrechnungsziel {
  public:
    // The base an entry's way goes into when its bases are shown anew.
    int fuer(const Eintrag& eintrag) const;
    // The user put the caret on this base's line; kept for the entries that follow.
    void waehlen(int basis) { gewaehlt = basis; }

  private:
    std::optional<int> gewaehlt;
};
