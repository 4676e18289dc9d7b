// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wortlaut.h"

#include "MemoZeile.h"

#include "counting.h"

QString basisName(int basis) {
    return QString::fromStdString(basisGenannt(basis));
}

// Any value other than zehnerBasis gives true; the base is not checked for being valid.
bool einzelnGesprochen(int basis) {
    return basis != zehnerBasis;
}

// "1010" becomes "1 0 1 0" for base 2 and stays "1010" for base 10.
QString inBasisGesprochen(const QString& ziffern, int basis) {
    return einzelnGesprochen(basis) ? ziffernEinzeln(ziffern) : ziffern;
}

// A temporary ZeilenBau does the spacing, and only the spoken half of its line is kept.
QString ziffernEinzeln(const QString& text) {
    return ZeilenBau().ziffernEinzeln(text).zeile().gesprochen;
}

// The switch has no default, so a compiler that checks enum switches can point out an Art added
// without a word.
QString zeilenart(Art art) {
    switch (art) {
    case Art::Aufgabe:
        return QStringLiteral("Aufgabe");
    case Art::Zahl:
        return QStringLiteral("Zahl");
    case Art::Uebertrag:
        return QStringLiteral("\u00DCbertrag");
    case Art::Entbuendeln:
        return QStringLiteral("Entb\u00FCndeln");
    case Art::Strich:
        return QStringLiteral("Strich");
    case Art::Teilprodukt:
        return QStringLiteral("Teilprodukt");
    case Art::Vielfaches:
        return QStringLiteral("Vielfaches");
    case Art::Ergebnis:
        return QStringLiteral("Ergebnis");
    case Art::Schritt:
        return QStringLiteral("Schritt");
    case Art::Rest:
        return QStringLiteral("Rest");
    case Art::Probe:
        return QStringLiteral("Probe");
    }
    // Reached only by a value that no case names; the caller then gets an empty string.
    return {};
}
