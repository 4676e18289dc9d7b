// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultToolTip.h"

#include "EightBit.h"

#include "conversion.h"
#include "operations.h"

#include <QStringList>

#include <algorithm>

namespace {

bool isNumber(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString stellen(qsizetype count) {
    return count == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(count);
}

} // namespace

QString ergebnisTooltip(const QString& ergebnis, int basis) {
    if (ergebnis.isEmpty()) {
        return {};
    }
    QStringList lines{ergebnis};
    if (isNumber(ergebnis)) {
        lines.append(stellen(ergebnis.size()));
    }
    // The conversion itself tells a result from a message, so none is guessed here.
    for (const std::string& line : umrechnungen(toEightBit(ergebnis), basis)) {
        lines.append(fromEightBit(line));
    }
    return lines.join(u'\n');
}

QString ergebnisBeschreibung(const QString& ergebnis, int basis) {
    const QString inBasis = basisName(basis);
    if (isNumber(ergebnis)) {
        return stellen(ergebnis.size()) + QStringLiteral(", ") + inBasis;
    }
    const QStringList teile = ergebnis.split(fromEightBit(restTrenner));
    const bool quotient = teile.size() == 2 && isNumber(teile.front()) && isNumber(teile.back());
    return quotient ? inBasis : QString();
}

QString basisName(int basis) {
    return QStringLiteral("Basis %1").arg(basis);
}
