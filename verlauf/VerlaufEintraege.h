// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's entries, newest first, and how many were added in the run, which gives each
// entry the count it is known by: at most hoechstens, the oldest going first; an entry equal to
// the newest is not added again.
#pragma once

#include "Eintrag.h"

#include <cstddef>
#include <deque>

class VerlaufEintraege {
  public:
    // Beyond this many entries the oldest go first.
    static constexpr std::size_t hoechstens = 1000;

    struct Hinzugefuegt {
        bool neu;  // first now, with the latest count
        bool voll; // the oldest went for it
    };
    Hinzugefuegt hinzufuegen(const Eintrag& eintrag);
    // The entry at that place, taken out.
    Eintrag entfernen(std::size_t zeile);
    void leeren() { liste.clear(); }

    // Entries added in the run so far: the newest one's count.
    unsigned long long hinzugefuegt() const { return zaehler; }
    const std::deque<Eintrag>& alle() const { return liste; }
    std::size_t size() const { return liste.size(); }
    bool empty() const { return liste.empty(); }
    const Eintrag& operator[](std::size_t zeile) const { return liste[zeile]; }
    auto begin() const { return liste.begin(); }
    auto end() const { return liste.end(); }

  private:
    std::deque<Eintrag> liste;
    unsigned long long zaehler = 0;
};
