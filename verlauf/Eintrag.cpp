// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eintrag.h"

#include "conversion.h"

namespace {

constexpr int kleinsteBasis = 2;
constexpr int groessteBasis = 10;
// The base whose numbers a screen reader already reads right, as numbers.
constexpr int zehnerBasis = 10;

QString latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString zeichen(Rechenart rechenart) {
    switch (rechenart) {
    case Rechenart::Summe:
        return QStringLiteral("+");
    case Rechenart::Differenz:
        return QStringLiteral("\u2212");
    case Rechenart::Produkt:
        return QStringLiteral("\u00b7");
    case Rechenart::Quotient:
        return QStringLiteral(":");
    }
    return {};
}

QString rechnung(const Eintrag& eintrag) {
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(latin1(eintrag.zahl1), zeichen(eintrag.rechenart), latin1(eintrag.zahl2),
             latin1(eintrag.ergebnis));
}

QString zeichenGesprochen(Rechenart rechenart) {
    if (rechenart == Rechenart::Summe) {
        return QStringLiteral("plus");
    }
    return zeichenWort(zeichen(rechenart).front());
}

QString basisAngabe(int basis) {
    return QStringLiteral("(Basis %1)").arg(basis);
}

// Long numbers in groups for the eye, as printed tables set them, counted from the right: of four
// digits in base 2, of three in every other base; a number of up to four digits stays whole.
constexpr qsizetype langeZahl = 5;

qsizetype gruppe(int basis) {
    return basis == kleinsteBasis ? 4 : 3;
}

// A value, a quotient's "  Rest " between its parts, each run of digits grouped.
void wertZeigen(ZeilenBau& zeile, const QString& wert, int basis) {
    for (qsizetype i = 0; i < wert.size();) {
        const bool ziffern = wert.at(i).isDigit();
        qsizetype ende = i;
        while (ende < wert.size() && wert.at(ende).isDigit() == ziffern) {
            ++ende;
        }
        const QString stueck = wert.mid(i, ende - i);
        if (ziffern) {
            zeile.gruppiert(stueck, stueck.size() < langeZahl ? stueck.size() : gruppe(basis),
                            basis != zehnerBasis);
        } else {
            zeile.gleich(stueck);
        }
        i = ende;
    }
}

QString gesprochenInBasis(const std::string& wert, int basis) {
    return basis == zehnerBasis ? latin1(wert) : ziffernEinzeln(latin1(wert));
}

} // namespace

QString eintragText(const Eintrag& eintrag) {
    return rechnung(eintrag) + u' ' + basisAngabe(eintrag.basis);
}

QString eintragGesprochen(const Eintrag& eintrag) {
    // Words and a pause where the shown text has signs a screen reader reads out.
    return QStringLiteral("%1 %2 %3 ist %4, Basis %5")
        .arg(gesprochenInBasis(eintrag.zahl1, eintrag.basis), zeichenGesprochen(eintrag.rechenart),
             gesprochenInBasis(eintrag.zahl2, eintrag.basis),
             gesprochenInBasis(eintrag.ergebnis, eintrag.basis))
        .arg(eintrag.basis);
}

QString ziffernEinzeln(const QString& text) {
    return ZeilenBau().ziffernEinzeln(text).zeile().gesprochen;
}

QList<MemoZeile> basenZeilen(const Eintrag& eintrag) {
    const std::vector<std::string> andere = umrechnungen(eintrag.ergebnis, eintrag.basis);
    if (andere.empty()) {
        return {};
    }
    QList<MemoZeile> zeilen;
    auto naechste = andere.begin();
    for (int basis = kleinsteBasis; basis <= groessteBasis; ++basis) {
        QString kopf;
        QString wert;
        // Spoken with pauses where the shown head has a bracket and a colon.
        QString kopfGesprochen = QStringLiteral("Basis %1, ").arg(basis);
        if (basis == eintrag.basis) {
            kopf = QStringLiteral("Basis %1 (gerechnet)").arg(basis);
            kopfGesprochen += QStringLiteral("gerechnet, ");
            wert = latin1(eintrag.ergebnis);
        } else {
            // "Basis 9: 17": the conversion writes its own head, which is split off again so
            // that the value alone is read digit by digit.
            const QString zeile = latin1(*naechste++);
            const qsizetype doppelpunkt = zeile.indexOf(u':');
            kopf = zeile.left(doppelpunkt);
            wert = zeile.mid(doppelpunkt + 2);
        }
        ZeilenBau zeile;
        zeile.gesprochenAls(kopf + QStringLiteral(": "), kopfGesprochen);
        wertZeigen(zeile, wert, basis);
        zeilen.append(zeile.zeile());
    }
    return zeilen;
}

std::string wertInBasis(const Eintrag& eintrag, int basis) {
    const std::vector<std::string> teile = ergebnisteile(eintrag.ergebnis, eintrag.basis);
    if (teile.empty()) {
        return {};
    }
    return basis == eintrag.basis ? teile.front() : umrechnen(teile.front(), eintrag.basis, basis);
}
