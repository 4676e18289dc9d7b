// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufEintraege.h"

#include <cstddef>

// Adds at the front and trims at the back, keeping the deque newest first; removals leave the
// count alone, so no number is given twice.
VerlaufEintraege::Hinzugefuegt VerlaufEintraege::hinzufuegen(const Eintrag& eintrag) {
    const bool neu = liste.empty() || liste.front() != eintrag;
    if (neu) {
        liste.push_front(eintrag);
        ++zaehler;
    }
    const bool voll = liste.size() > hoechstens;
    if (voll) {
        liste.pop_back();
    }
    return {neu, voll};
}

Eintrag VerlaufEintraege::entfernen(std::size_t zeile) {
    // Copied first, since the erase destroys the element; zeile must be below size().
    const Eintrag weg = liste[zeile];
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(zeile));
    return weg;
}
