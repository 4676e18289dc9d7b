// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umrechnungsziel.h"

#include "counting.h"

// With nothing chosen, value_or yields the entry's own base, so *gewaehlt is read only when set.
int Umrechnungsziel::fuer(const Eintrag& eintrag) const {
    return gewaehlt.value_or(eintrag.basis) != eintrag.basis
               ? *gewaehlt
               : (eintrag.basis == zehnerBasis ? kleinsteBasis : zehnerBasis);
}
