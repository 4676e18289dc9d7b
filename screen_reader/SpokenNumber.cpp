// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNumber.h"

#include "SpokenText.h"

#include "EightBit.h"
#include "Eintrag.h"
#include "ResultToolTip.h"

#include "conversion.h"

QString spokenResult(const QString& name, const QString& ergebnis, int basis) {
    // The arithmetic tells a result from a message; the Verlauf's entries are spoken the same way.
    if (basis == 10 || ergebnisteile(toEightBit(ergebnis), basis).empty()) {
        return nachName(name, ergebnis);
    }
    return nachName(QStringLiteral("%1 in %2").arg(name, basisName(basis)),
                    ziffernEinzeln(ergebnis));
}

QString ziffernGesprochen(const QString& ziffern, int basis) {
    return basis == 10 ? ziffern : ziffernEinzeln(ziffern);
}
