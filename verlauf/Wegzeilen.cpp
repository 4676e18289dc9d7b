// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wegzeilen.h"

#include "Wortlaut.h"

#include "counting.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

const std::string mal = "\u00B7";
const std::string strichzeichen = "\u2500";

std::string basisWort(int basis) {
    return basisName(basis).toStdString();
}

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

// Characters in a column; the numbers are ASCII digits, one character each.
std::size_t breite(const std::string& zahl) {
    return zahl.size();
}

// A line put together piece by piece; blanks next to each other become one piece.
class Wegbau {
  public:
    explicit Wegbau(Wegart art) : zeile_{art, {}} {}

    Wegbau& text(const std::string& text) { return stueck(text, Lesart::Text, {}); }
    // A number of base basis: digit by digit unless it is of base 10.
    Wegbau& zahl(const std::string& zahl, int basis) {
        return stueck(zahl, einzelnGesprochen(basis) ? Lesart::Ziffern : Lesart::Text, {});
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
    // zahl right-aligned in a column of spalte characters.
    Wegbau& rechtsbuendig(const std::string& zahl, std::size_t spalte) {
        leer(spalte - std::min(spalte, breite(zahl)));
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

// Writes the steps of one way into lines; a run of steps of one kind shares its columns.
class Schreiber {
  public:
    Schreiber(const std::vector<Wegschritt>& schritte, int von, int nach)
        : schritte_(schritte), von_(von), nach_(nach) {}

    std::vector<Wegzeile> zeilen() {
        for (std::size_t i = 0; i < schritte_.size();) {
            i = schreiben(i);
        }
        return std::move(zeilen_);
    }

  private:
    // The step at i and those that share its columns; gives the index after them.
    std::size_t schreiben(std::size_t i) {
        const Wegschritt& schritt = schritte_[i];
        switch (schritt.art) {
        case Wegart::Aufgabe:
            aufgabe(schritt);
            return i + 1;
        case Wegart::Stelle:
            return stellenwerttafel(i);
        case Wegart::Teilen:
            return division(i);
        case Wegart::Ablesen:
            ablesen(schritt);
            return i + 1;
        case Wegart::Ergebnis:
            ergebnis(schritt);
            return i + 1;
        case Wegart::Hinweis:
            zeilen_.push_back(Wegbau(Wegart::Hinweis)
                                  .text("In " + basisWort(von_) + " gerechnet, nichts umzurechnen")
                                  .fertig());
            return i + 1;
        case Wegart::Strich:
        case Wegart::Summe:
            break; // written with their table
        }
        return i + 1;
    }

    void aufgabe(const Wegschritt& schritt) {
        Wegbau zeile(Wegart::Aufgabe);
        if (schritt.teil == Ergebnisteil::Quotient) {
            zeile.text("Quotient").leer(1);
        } else if (schritt.teil == Ergebnisteil::Rest) {
            zeile.text("Rest").leer(1);
        }
        zeile.zahl(schritt.zahlen.at(0), von_)
            .leer(1)
            .text("aus " + basisWort(von_) + " in " + basisWort(nach_));
        if (von_ != zehnerBasis && nach_ != zehnerBasis) {
            zeile.text(", \u00FCber " + basisWort(zehnerBasis));
        }
        zeilen_.push_back(zeile.fertig());
    }

    // The table's rows from i, then its rule and its sum.
    std::size_t stellenwerttafel(std::size_t i) {
        std::size_t ende = i;
        while (ende < schritte_.size() && schritte_[ende].art == Wegart::Stelle) {
            ++ende;
        }
        // Column widths in characters: the power (the base and each raised digit one each), the
        // place value, and the values with their sum. The highest place comes first.
        const std::vector<std::string>& hoechste = schritte_[i].zahlen;
        const std::string& basis = hoechste.at(0);
        const std::size_t potenzbreite = breite(basis) + breite(hoechste.at(1));
        const std::size_t stellenbreite = breite(hoechste.at(2));
        const bool mitSumme = ende + 1 < schritte_.size() &&
                              schritte_[ende].art == Wegart::Strich &&
                              schritte_[ende + 1].art == Wegart::Summe;
        std::size_t wertbreite = mitSumme ? breite(schritte_[ende + 1].zahlen.at(0)) : 0;
        for (std::size_t k = i; k < ende; ++k) {
            wertbreite = std::max(wertbreite, breite(schritte_[k].zahlen.at(4)));
        }
        for (std::size_t k = i; k < ende; ++k) {
            const std::vector<std::string>& z = schritte_[k].zahlen;
            Wegbau zeile(Wegart::Stelle);
            zeile.text(z.at(0))
                .wort(hochgestellt(z.at(1)), "hoch " + z.at(1))
                .leer(potenzbreite - breite(z.at(0)) - breite(z.at(1)) + 1)
                .wort("=", "ist")
                .leer(1)
                .rechtsbuendig(z.at(2), stellenbreite)
                .leer(1)
                .wort(mal, ", mal")
                .leer(1)
                .zahl(z.at(3), von_)
                .leer(1)
                .wort("=", ", gibt")
                .leer(1)
                .rechtsbuendig(z.at(4), wertbreite);
            zeilen_.push_back(zeile.fertig());
        }
        if (!mitSumme) {
            return ende;
        }
        // "8² = 64 · 1 = ": the characters before the values' column.
        const std::size_t einzug = potenzbreite + 3 + stellenbreite + 3 + 1 + 3;
        std::string strich;
        for (std::size_t k = 0; k < wertbreite; ++k) {
            strich += strichzeichen;
        }
        zeilen_.push_back(Wegbau(Wegart::Strich).leer(einzug).wort(strich, {}).fertig());
        zeilen_.push_back(Wegbau(Wegart::Summe)
                              .leer(einzug)
                              .rechtsbuendig(schritte_[ende + 1].zahlen.at(0), wertbreite)
                              .fertig());
        return ende + 2;
    }

    // The division's steps from i, in the columns of its first, the widest.
    std::size_t division(std::size_t i) {
        const std::size_t zahlbreite = breite(schritte_[i].zahlen.at(0));
        const std::size_t quotientbreite = breite(schritte_[i].zahlen.at(2));
        for (; i < schritte_.size() && schritte_[i].art == Wegart::Teilen; ++i) {
            const std::vector<std::string>& z = schritte_[i].zahlen;
            Wegbau zeile(Wegart::Teilen);
            zeile.rechtsbuendig(z.at(0), zahlbreite)
                .leer(1)
                .wort(":", "geteilt durch")
                .leer(1)
                .text(z.at(1))
                .leer(1)
                .wort("=", "ist")
                .leer(1)
                .rechtsbuendig(z.at(2), quotientbreite)
                .leer(1)
                .wort("Rest", ", Rest")
                .leer(1)
                .text(z.at(3));
            zeilen_.push_back(zeile.fertig());
        }
        return i;
    }

    void ablesen(const Wegschritt& schritt) {
        std::string vorgelesen; // the digits with a blank between them
        for (const char ziffer : schritt.zahlen.at(0)) {
            vorgelesen += std::string(vorgelesen.empty() ? "" : " ") + ziffer;
        }
        zeilen_.push_back(Wegbau(Wegart::Ablesen)
                              .text("Reste von unten nach oben gelesen")
                              .wort(":", ",")
                              .leer(1)
                              .text(vorgelesen)
                              .fertig());
    }

    // The result, written as the line of its base among all bases.
    void ergebnis(const Wegschritt& schritt) {
        Wegbau zeile(Wegart::Ergebnis);
        zeile.text(basisWort(nach_)).wort(": ", ", ");
        for (std::size_t i = 0; i < schritt.zahlen.size(); ++i) {
            if (i > 0) {
                zeile.wort(restTrenner, ", Rest ");
            }
            zeile.zahl(schritt.zahlen[i], nach_);
        }
        zeilen_.push_back(zeile.fertig());
    }

    const std::vector<Wegschritt>& schritte_;
    int von_;
    int nach_;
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

std::vector<Wegzeile> wegzeilen(const Ergebnis& ergebnis, int von, int nach) {
    return Schreiber(umrechnungsweg(ergebnis, von, nach), von, nach).zeilen();
}
