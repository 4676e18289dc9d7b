// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eintrag.h"

#include "EightBit.h"
#include "Wortlaut.h"

#include "conversion.h"
#include "counting.h"

#include <algorithm>

namespace {

QString zeichen(Rechenart rechenart) {
    return QString::fromStdString(rechenzeichen(rechenart));
}

QString zeichenGesprochen(Rechenart rechenart) {
    if (rechenart == Rechenart::Summe) {
        return QStringLiteral("plus");
    }
    return zeichenWort(zeichen(rechenart).front());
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

void zahlZeigen(ZeilenBau& zeile, const std::string& zahl, int basis) {
    const QString ziffern = fromEightBit(zahl);
    zeile.gruppiert(ziffern, ziffernGruppe(ziffern.size(), basis), einzelnGesprochen(basis));
}

// A value, a quotient's "  Rest " between its parts, each part grouped.
void wertZeigen(ZeilenBau& zeile, const Ergebnis& wert, int basis) {
    zahlZeigen(zeile, wert.zahl, basis);
    if (!wert.rest.empty()) {
        // "Rest" one word, as a screen reader reads it by character, the blanks around it
        // passed over with what stands before them.
        const QString trenner = fromEightBit(restTrenner);
        const QString wort = trenner.trimmed();
        const qsizetype vor = trenner.indexOf(wort);
        zeile.mitVorigem(trenner.left(vor), QStringLiteral(", "));
        zeile.gesprochenAls(wort, wort);
        zeile.mitVorigem(trenner.mid(vor + wort.size()), QStringLiteral(" "));
        zahlZeigen(zeile, wert.rest, basis);
    }
}

} // namespace

// Long numbers in groups for the eye, as printed tables set them, counted from the right: of four
// digits in base 2, of three in every other base; a number of up to four digits stays whole.
qsizetype ziffernGruppe(qsizetype stellen, int basis) {
    constexpr qsizetype langeZahl = 5;
    if (stellen < langeZahl) {
        return std::max<qsizetype>(stellen, 1);
    }
    return basis == kleinsteBasis ? 4 : 3;
}

QString eintragText(const Eintrag& eintrag) {
    return QStringLiteral("%1 %2 %3 = %4 %5")
        .arg(fromEightBit(eintrag.zahl1), zeichen(eintrag.rechenart), fromEightBit(eintrag.zahl2),
             ergebnisText(eintrag), basisAngabe(eintrag.basis));
}

QString eintragGesprochen(const Eintrag& eintrag) {
    // Words and a pause where the shown text has signs a screen reader reads out.
    return QStringLiteral("%1 %2 %3 ist %4, %5")
        .arg(gesprochen(eintrag.zahl1, eintrag.basis), zeichenGesprochen(eintrag.rechenart),
             gesprochen(eintrag.zahl2, eintrag.basis),
             inBasisGesprochen(ergebnisText(eintrag), eintrag.basis), basisName(eintrag.basis));
}

QList<MemoZeile> basenZeilen(const Eintrag& eintrag) {
    QList<MemoZeile> zeilen;
    for (int basis = kleinsteBasis; basis <= groessteBasis; ++basis) {
        const bool gerechnet = basis == eintrag.basis;
        const Ergebnis wert =
            gerechnet ? eintrag.ergebnis : umrechnen(eintrag.ergebnis, eintrag.basis, basis);
        // Spoken with pauses where the shown head has a bracket and a colon; by character its
        // words each one stop, the bracket and the colon passed over with the word before them,
        // as the way has them.
        ZeilenBau zeile;
        zeile.woerter(basisName(basis));
        if (gerechnet) {
            zeile.mitVorigem(QStringLiteral(" ("), QStringLiteral(", "));
            zeile.woerter(QStringLiteral("gerechnet"));
            zeile.mitVorigem(QStringLiteral(")"), {});
        }
        zeile.mitVorigem(QStringLiteral(": "), QStringLiteral(", "));
        wertZeigen(zeile, wert, basis);
        zeilen.append(zeile.zeile());
    }
    return zeilen;
}

std::string wertInBasis(const Eintrag& eintrag, int basis) {
    return basis == eintrag.basis ? eintrag.ergebnis.zahl
                                  : umrechnen(eintrag.ergebnis.zahl, eintrag.basis, basis);
}
