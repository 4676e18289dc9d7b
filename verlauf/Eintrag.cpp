// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eintrag.h"

#include "EightBit.h"
#include "Wortlaut.h"

#include "conversion.h"
#include "counting.h"

namespace {

QString zeichen(Rechenart rechenart) {
    return QString::fromStdString(rechenzeichen(rechenart));
}

QString zeichenGesprochen(Rechenart rechenart) {
    const QString sign = zeichen(rechenart);
    const QString wort = zeichenWort(sign.front());
    return wort.isEmpty() ? sign : wort;
}

QString basisAngabe(int basis) {
    return u'(' + basisName(basis) + u')';
}

QString ergebnisText(const Eintrag& eintrag) {
    return fromEightBit(ergebnistext(eintrag.ergebnis));
}

QString gesprochen(const std::string& ziffern, int basis) {
    return inBasisGesprochen(fromEightBit(ziffern), basis);
}

} // namespace

QString eintragText(const Eintrag& eintrag) {
    return QStringLiteral("%1 %2 %3 = %4 %5")
        .arg(fromEightBit(eintrag.zahl1), zeichen(eintrag.rechenart), fromEightBit(eintrag.zahl2),
             ergebnisText(eintrag), basisAngabe(eintrag.basis));
}

QString eintragGesprochen(const Eintrag& eintrag) {
    return QStringLiteral("%1 %2 %3 = %4 %5")
        .arg(gesprochen(eintrag.zahl1, eintrag.basis), zeichenGesprochen(eintrag.rechenart),
             gesprochen(eintrag.zahl2, eintrag.basis),
             inBasisGesprochen(ergebnisText(eintrag), eintrag.basis), basisAngabe(eintrag.basis));
}

QList<MemoZeile> basenZeilen(const Eintrag& eintrag) {
    QList<MemoZeile> zeilen;
    for (int basis = kleinsteBasis; basis <= groessteBasis; ++basis) {
        const bool gerechnet = basis == eintrag.basis;
        const Ergebnis wert =
            gerechnet ? eintrag.ergebnis : umrechnen(eintrag.ergebnis, eintrag.basis, basis);
        ZeilenBau zeile;
        zeile.gleich(basisName(basis) +
                     (gerechnet ? QStringLiteral(" (gerechnet): ") : QStringLiteral(": ")));
        const QString text = fromEightBit(ergebnistext(wert));
        if (einzelnGesprochen(basis)) {
            zeile.ziffernEinzeln(text);
        } else {
            zeile.gleich(text);
        }
        zeilen.append(zeile.zeile());
    }
    return zeilen;
}

std::string wertInBasis(const Eintrag& eintrag, int basis) {
    return basis == eintrag.basis ? eintrag.ergebnis.zahl
                                  : umrechnen(eintrag.ergebnis.zahl, eintrag.basis, basis);
}
