// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNumber.h"

#include "SpokenText.h"

#include "EightBit.h"
#include "Wortlaut.h"

// Chooses between two wordings: a message without a result, or a base whose digits are not said
// singly, keeps its plain text; otherwise name and digits both change.
QString spokenResult(const QString& name, const Ausgang& ausgang) {
    const QString text = fromEightBit(ausgangText(ausgang));
    if (ausgang.ergebnis() == nullptr || !einzelnGesprochen(ausgang.basis)) {
        return nachName(name, text);
    }
    return nachName(QStringLiteral("%1 in %2").arg(name, basisName(ausgang.basis)),
                    inBasisGesprochen(text, ausgang.basis));
}
