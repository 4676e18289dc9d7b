// SPDX-License-Identifier: GPL-3.0-or-later
#include "umrechnungsweg.h"

#include "base_guard.h"
#include "conversion.h"
#include "counting.h"
#include "operations.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The base whose numbers a way goes through, and that a screen reader reads as numbers.
constexpr int zehnerBasis = 10;

const std::string mal = "\u00B7";
const std::string strichzeichen = "\u2500";

// The exponents' digits, raised: "²" for '2'.
std::string hochgestellt(const std::string& zahl) {
    static const std::string hoch[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string text;
    for (const char ziffer : zahl) {
        text += hoch[static_cast<unsigned char>(ziffer) - '0'];
    }
    return text;
}

// A line put together piece by piece; blanks next to each other become one piece.
class Wegbau {
  public:
    explicit Wegbau(Wegart art) : zeile_{art, {}} {}

    Wegbau& text(const std::string& text) { return stueck(text, Lesart::Text, {}); }
    // A number of base basis: digit by digit unless it is of base 10.
    Wegbau& zahl(const std::string& zahl, int basis) {
        return stueck(zahl, basis == zehnerBasis ? Lesart::Text : Lesart::Ziffern, {});
    }
    Wegbau& wort(const std::string& text, const std::string& gesprochen) {
        return stueck(text, Lesart::Wort, gesprochen);
    }
    Wegbau& leer(std::size_t blanks) {
        if (blanks == 0) {
            return *this;
        }
        if (!zeile_.stuecke.empty() && zeile_.stuecke.back().lesart == Lesart::Abstand) {
            zeile_.stuecke.back().text += std::string(blanks, ' ');
            return *this;
        }
        return stueck(std::string(blanks, ' '), Lesart::Abstand, {});
    }
    // zahl right-aligned in a column of breite characters.
    Wegbau& rechtsbuendig(const std::string& zahl, std::size_t breite) {
        leer(breite - std::min(breite, zahl.size()));
        return text(zahl);
    }

    Wegzeile fertig() { return std::move(zeile_); }

  private:
    Wegbau& stueck(const std::string& text, Lesart lesart, const std::string& gesprochen) {
        zeile_.stuecke.push_back({text, lesart, gesprochen});
        return *this;
    }

    Wegzeile zeile_;
};

// Numbers of base 10 up to the largest base, each counted up from 0 by one unit at a time:
// gezaehlt[k] is k written in base 10.
std::vector<std::string> gezaehlt() {
    const BaseGuard base(zehnerBasis);
    std::vector<std::string> zahlen{"0"};
    for (int k = 1; k <= groessteBasis; ++k) {
        zahlen.push_back(summe(zahlen.back(), "1"));
    }
    return zahlen;
}

class Weg {
  public:
    Weg() : gezaehlt_(gezaehlt()) {}

    // The place-value table of zahl, a number of base von; gives its sum, zahl in base 10.
    std::string stellenwerttafel(const std::string& zahl, int von) {
        const BaseGuard base(zehnerBasis);
        const std::string& basis = zaehlwert(von);
        // From the lowest place up: its exponent and its place value, the base's power.
        std::vector<std::string> hochzahl{"0"};
        std::vector<std::string> stellenwerte{"1"};
        while (hochzahl.size() < zahl.size()) {
            hochzahl.push_back(summe(hochzahl.back(), "1"));
            stellenwerte.push_back(produkt(stellenwerte.back(), basis));
        }
        std::vector<std::string> werte; // the digits' values, from the highest place
        std::string gesamt = "0";
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            werte.push_back(produkt(stellenwerte[zahl.size() - 1 - i], ziffernwert(zahl[i])));
            gesamt = summe(gesamt, werte.back());
        }

        // Column widths in characters: the power (the base and each raised digit one each), the
        // place value, and the values with their sum.
        const std::size_t potenzbreite = basis.size() + hochzahl.back().size();
        const std::size_t stellenbreite = stellenwerte.back().size();
        std::size_t wertbreite = gesamt.size();
        for (const std::string& wert : werte) {
            wertbreite = std::max(wertbreite, wert.size());
        }
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            const std::size_t stelle = zahl.size() - 1 - i;
            Wegbau zeile(Wegart::Stelle);
            zeile.text(basis)
                .wort(hochgestellt(hochzahl[stelle]), "hoch " + hochzahl[stelle])
                .leer(potenzbreite - basis.size() - hochzahl[stelle].size() + 1)
                .wort("=", "ist")
                .leer(1)
                .rechtsbuendig(stellenwerte[stelle], stellenbreite)
                .leer(1)
                .wort(mal, ", mal")
                .leer(1)
                .zahl(std::string(1, zahl[i]), von)
                .leer(1)
                .wort("=", ", gibt")
                .leer(1)
                .rechtsbuendig(werte[i], wertbreite);
            zeilen_.push_back(zeile.fertig());
        }
        // "8² = 64 · 1 = ": the characters before the values' column.
        const std::size_t einzug = potenzbreite + 3 + stellenbreite + 3 + 1 + 3;
        std::string strich;
        for (std::size_t i = 0; i < wertbreite; ++i) {
            strich += strichzeichen;
        }
        zeilen_.push_back(Wegbau(Wegart::Strich).leer(einzug).wort(strich, {}).fertig());
        zeilen_.push_back(
            Wegbau(Wegart::Summe).leer(einzug).rechtsbuendig(gesamt, wertbreite).fertig());
        return gesamt;
    }

    // The continued division of zahl, a number of base 10, by nach; gives zahl in base nach.
    std::string fortlaufendeDivision(const std::string& zahl, int nach) {
        const BaseGuard base(zehnerBasis);
        const std::string& basis = zaehlwert(nach);
        std::string reste; // from the first division to the last
        std::string teilbar = zahl;
        std::size_t zahlbreite = 0;
        std::size_t quotientbreite = 0;
        do {
            const std::string ergebnis = quotient(teilbar, basis);
            const std::size_t trenner = ergebnis.find(restTrenner);
            const std::string ganz = ergebnis.substr(0, trenner);
            // A remainder below a base of at most 10 is one digit, the same in base 10 and in
            // base nach.
            const std::string rest =
                trenner == std::string::npos ? "0" : ergebnis.substr(trenner + restTrenner.size());
            if (zahlbreite == 0) {
                zahlbreite = teilbar.size();
                quotientbreite = ganz.size();
            }
            Wegbau zeile(Wegart::Teilen);
            zeile.rechtsbuendig(teilbar, zahlbreite)
                .leer(1)
                .wort(":", "geteilt durch")
                .leer(1)
                .text(basis)
                .leer(1)
                .wort("=", "ist")
                .leer(1)
                .rechtsbuendig(ganz, quotientbreite)
                .leer(1)
                .wort("Rest", ", Rest")
                .leer(1)
                .text(rest);
            zeilen_.push_back(zeile.fertig());
            reste += rest;
            teilbar = ganz;
        } while (teilbar != "0");

        std::string gelesen; // the remainders from the last to the first
        std::string vorgelesen;
        for (std::size_t i = reste.size(); i-- > 0;) {
            gelesen += reste[i];
            vorgelesen += std::string(vorgelesen.empty() ? "" : " ") + reste[i];
        }
        zeilen_.push_back(Wegbau(Wegart::Ablesen)
                              .text("Reste von unten nach oben gelesen")
                              .wort(":", ",")
                              .leer(1)
                              .text(vorgelesen)
                              .fertig());
        return gelesen;
    }

    void aufgabe(const std::string& name, const std::string& zahl, int von, int nach) {
        Wegbau zeile(Wegart::Aufgabe);
        if (!name.empty()) {
            zeile.text(name).leer(1);
        }
        zeile.zahl(zahl, von).leer(1).text("aus " + basisname(von) + " in " + basisname(nach));
        if (von != zehnerBasis && nach != zehnerBasis) {
            zeile.text(", \u00FCber " + basisname(zehnerBasis));
        }
        zeilen_.push_back(zeile.fertig());
    }

    // The result, written as the line of its base among all bases.
    void ergebnis(const std::vector<std::string>& teile, int nach) {
        Wegbau zeile(Wegart::Ergebnis);
        zeile.text(basisname(nach)).wort(basisTrenner, ", ");
        for (std::size_t i = 0; i < teile.size(); ++i) {
            if (i > 0) {
                zeile.wort(restTrenner, ", Rest ");
            }
            zeile.zahl(teile[i], nach);
        }
        zeilen_.push_back(zeile.fertig());
    }

    std::vector<Wegzeile> fertig() { return std::move(zeilen_); }

  private:
    const std::string& zaehlwert(int k) const { return gezaehlt_[static_cast<std::size_t>(k)]; }
    const std::string& ziffernwert(char ziffer) const {
        return gezaehlt_[static_cast<std::size_t>(static_cast<unsigned char>(ziffer) - '0')];
    }

    std::vector<std::string> gezaehlt_;
    std::vector<Wegzeile> zeilen_;
};

} // namespace

std::string Wegzeile::text() const {
    std::string ganz;
    for (const Stueck& stueck : stuecke) {
        ganz += stueck.text;
    }
    return ganz;
}

std::string wegart(Wegart art) {
    switch (art) {
    case Wegart::Aufgabe:
        return "Aufgabe";
    case Wegart::Stelle:
        return "Stelle";
    case Wegart::Strich:
        return "Strich";
    case Wegart::Summe:
        return "Summe";
    case Wegart::Teilen:
        return "Teilen";
    case Wegart::Ablesen:
        return "Ablesen";
    case Wegart::Ergebnis:
        return "Ergebnis";
    case Wegart::Hinweis:
        return "Hinweis";
    }
    return {};
}

std::vector<Wegzeile> umrechnungsweg(const std::string& ergebnis, int von, int nach) {
    if (nach < kleinsteBasis || nach > groessteBasis) {
        return {};
    }
    const std::vector<std::string> teile = ergebnisteile(ergebnis, von); // checks von too
    if (teile.empty()) {
        return {};
    }
    if (von == nach) {
        return {Wegbau(Wegart::Hinweis)
                    .text("In " + basisname(von) + " gerechnet, nichts umzurechnen")
                    .fertig()};
    }
    static const std::string teilnamen[] = {"Quotient", "Rest"};
    Weg weg;
    std::vector<std::string> umgerechnet;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        weg.aufgabe(teile.size() > 1 ? teilnamen[i] : std::string(), teile[i], von, nach);
        const std::string zehner =
            von == zehnerBasis ? teile[i] : weg.stellenwerttafel(teile[i], von);
        umgerechnet.push_back(nach == zehnerBasis ? zehner
                                                  : weg.fortlaufendeDivision(zehner, nach));
    }
    weg.ergebnis(umgerechnet, nach);
    return weg.fertig();
}
