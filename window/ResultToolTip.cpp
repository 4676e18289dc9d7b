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
    if (ergebnis.isEmpty()) {
        return {};
    }
    if (teile.empty()) {
        // Never empty: a screen reader would read the tooltip in its place.
        return QStringLiteral("Meldung");
    }
    const QString base = QStringLiteral("Basis %1").arg(basis);
    return teile.size() == 1 ? stellen(ergebnis.size()) + QStringLiteral(", ") + base : base;
}

QString ergebnisTooltip(const QString& ergebnis, int basis, const QString& verlaufHinweis) {
    QStringList lines;
    if (!ergebnis.isEmpty()) {
        lines.append(ergebnis);
    }
    // A message says enough by itself.
    if (!ergebnisteile(toEightBit(ergebnis), basis).empty()) {
        lines.append(ergebnisBeschreibung(ergebnis, basis));
    }
    lines.append(verlaufHinweis);
    return lines.join(u'\n');
}
