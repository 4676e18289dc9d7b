// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenNumber.h"

#include "EightBit.h"
#include "ResultToolTip.h"

#include "operations.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

bool isNumber(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The parts of a result that are numbers: the number itself, or quotient and remainder. None for
// a message.
QStringList numberParts(const QString& ergebnis) {
    const QStringList parts = ergebnis.split(fromEightBit(restTrenner));
    if (parts.size() > 2 || !std::all_of(parts.begin(), parts.end(), isNumber)) {
        return {};
    }
    return parts;
}

QString digitByDigit(const QString& number) {
    QStringList digits;
    for (QChar digit : number) {
        digits << QString(digit);
    }
    return digits.join(u' ');
}

} // namespace

QString spokenNumber(const QString& ergebnis, int basis) {
    QStringList parts = numberParts(ergebnis);
    if (basis == 10 || parts.isEmpty()) {
        return ergebnis;
    }
    for (QString& part : parts) {
        part = digitByDigit(part);
    }
    return parts.join(fromEightBit(restTrenner));
}

QString spokenResult(const QString& name, const QString& ergebnis, int basis) {
    if (basis == 10 || numberParts(ergebnis).isEmpty()) {
        return name + QStringLiteral(": ") + ergebnis;
    }
    return QStringLiteral("%1 in %2: %3")
        .arg(name, basisName(basis), spokenNumber(ergebnis, basis));
}

QString spokenConversionLine(const QString& line) {
    static const QRegularExpression basisLine(QStringLiteral("^Basis (\\d+): (.*)$"));
    const QRegularExpressionMatch match = basisLine.match(line);
    if (!match.hasMatch()) {
        return line;
    }
    return QStringLiteral("Basis %1: %2")
        .arg(match.captured(1), spokenNumber(match.captured(2), match.captured(1).toInt()));
}
