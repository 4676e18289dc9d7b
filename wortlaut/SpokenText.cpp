// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include <QRegularExpression>

namespace {

// Characters that a screen reader's usual level reads as a pause or not at all, so that a
// message naming one of them would name nothing.
QString pausenZeichen(const QString& zeichen) {
    static const QList<std::pair<QString, QString>> namen{
        {QStringLiteral(","), QStringLiteral("Komma")},
        {QStringLiteral("."), QStringLiteral("Punkt")},
        {QStringLiteral("!"), QStringLiteral("Ausrufezeichen")},
        {QStringLiteral("?"), QStringLiteral("Fragezeichen")},
        {QStringLiteral("'"), QStringLiteral("Apostroph")},
        {QStringLiteral("\""), QStringLiteral("Anführungszeichen")},
    };
    for (const auto& [shown, name] : namen) {
        if (zeichen == shown) {
            return name;
        }
    }
    return {};
}

// "»7«" as "die 7", "»x«" as "das x", "»,«" as "das Komma".
QString zeichenGenannt(const QString& zeichen) {
    if (zeichen.size() == 1 && zeichen.front().isDigit()) {
        return QStringLiteral("die ") + zeichen;
    }
    const QString name = pausenZeichen(zeichen);
    return QStringLiteral("das ") + (name.isEmpty() ? zeichen : name);
}

} // namespace

QString sprechbar(const QString& shown) {
    QString spoken;
    // The quoted character of a failed check, then the pause before what is said of it.
    static const QRegularExpression zitiert(QStringLiteral("»(.+?)«( ?)"));
    qsizetype from = 0;
    for (auto match = zitiert.globalMatch(shown); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        spoken += shown.mid(from, found.capturedStart() - from);
        spoken += zeichenGenannt(found.captured(1));
        spoken += found.captured(2).isEmpty() ? QString() : QStringLiteral(", ");
        from = found.capturedEnd();
    }
    spoken += shown.mid(from);
    spoken.replace(QStringLiteral(": "), QStringLiteral(", "));
    spoken.replace(QStringLiteral(" = "), QStringLiteral(" ist "));
    spoken.replace(QStringLiteral(" ("), QStringLiteral(", "));
    spoken.remove(u'(');
    spoken.remove(u')');
    spoken.replace(QChar(0x2212), QStringLiteral("minus"));
    spoken.replace(QChar(0x00b7), QStringLiteral("mal"));
    return spoken;
}

QString nachName(const QString& name, const QString& spoken) {
    return name + QStringLiteral(", ") + spoken;
}
