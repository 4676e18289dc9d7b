// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultToolTip.h"

#include "EightBit.h"
#include "Wortlaut.h"

#include <QStringList>

namespace {

// Only a count of exactly 1 takes the singular; 0 would read "0 Stellen".
QString stellen(std::size_t count) {
    return count == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(count);
}

} // namespace

QString ergebnisBeschreibung(const Ausgang& ausgang) {
    const Ergebnis* ergebnis = ausgang.ergebnis();
    if (ergebnis == nullptr) {
        return {}; // a message says enough by itself
    }
    // A non-empty rest marks a quotient with two numbers, so a single digit count would be
    // ambiguous and only the base is named.
    return ergebnis->rest.empty()
               ? stellen(ergebnis->zahl.size()) + QStringLiteral(", ") + basisName(ausgang.basis)
               : basisName(ausgang.basis);
}

QString ergebnisTooltip(const Ausgang& ausgang, const QString& verlaufHinweis) {
    QStringList lines;
    const QString text = fromEightBit(ausgangText(ausgang));
    // Empty parts are skipped, since join would turn each into a blank line: a message gives two
    // lines, a number three.
    if (!text.isEmpty()) {
        lines.append(text);
    }
    const QString beschreibung = ergebnisBeschreibung(ausgang);
    if (!beschreibung.isEmpty()) {
        lines.append(beschreibung);
    }
    lines.append(verlaufHinweis);
    return lines.join(u'\n');
}
