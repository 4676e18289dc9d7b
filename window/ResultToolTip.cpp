// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultToolTip.h"

#include "EightBit.h"

#include "conversion.h"

#include <QStringList>

namespace {

QString stellen(qsizetype count) {
    return count == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(count);
}

} // namespace

QString ergebnisBeschreibung(const QString& ergebnis, int basis) {
    // The arithmetic tells a result from a message, so none is guessed here.
    const std::vector<std::string> teile = ergebnisteile(toEightBit(ergebnis), basis);
    if (teile.empty()) {
        return {}; // a message says enough by itself
    }
    return teile.size() == 1 ? stellen(ergebnis.size()) + QStringLiteral(", ") + basisName(basis)
                             : basisName(basis);
}

QString ergebnisTooltip(const QString& ergebnis, int basis, const QString& verlaufHinweis) {
    QStringList lines;
    if (!ergebnis.isEmpty()) {
        lines.append(ergebnis);
    }
    const QString beschreibung = ergebnisBeschreibung(ergebnis, basis);
    if (!beschreibung.isEmpty()) {
        lines.append(beschreibung);
    }
    lines.append(verlaufHinweis);
    return lines.join(u'\n');
}

QString basisName(int basis) {
    return QStringLiteral("Basis %1").arg(basis);
}
