// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wegzeilen.h"

#include "MemoZeile.h"
#include "Wortlaut.h"

#include "counting.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Between two columns of the place-value table.
const std::string spaltenAbstand = "  ";

// The words said for one sign, held together as the working's are.
std::string gehalten(const std::string& worte) {
    return zusammen(QString::fromStdString(worte)).toStdString();
}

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
    explicit Wegbau(Wegzeilenart art) : zeile_{art, {}} {}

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
            zeilen_.push_back(Wegbau(Wegzeilenart::Hinweis)
                                  .text("In " + basisWort(von_) + " gerechnet, nichts umzurechnen")
                                  .fertig());
            return i + 1;
        case Wegart::Summe:
            break; // written with its table
        }
        return i + 1;
    }

    void aufgabe(const Wegschritt& schritt) {
        Wegbau zeile(Wegzeilenart::Aufgabe);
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

    // The table of the steps from i, one column for each place, the highest first; then its
    // sum.
    std::size_t stellenwerttafel(std::size_t i) {
        std::size_t ende = i;
        while (ende < schritte_.size() && schritte_[ende].art == Wegart::Stelle) {
            ++ende;
        }
        Wegbau potenzen(Wegzeilenart::Stellen);
        Wegbau stellenwerte(Wegzeilenart::Stellenwerte);
        Wegbau ziffern(Wegzeilenart::Ziffern);
        Wegbau werte(Wegzeilenart::Werte);
        for (std::size_t k = i; k < ende; ++k) {
            // base, exponent, place value, digit (of base von), the digit's value
            const std::vector<std::string>& z = schritte_[k].zahlen;
            const std::size_t potenzbreite = breite(z.at(0)) + breite(z.at(1));
            const std::size_t spalte =
                std::max({potenzbreite, breite(z.at(2)), breite(z.at(3)), breite(z.at(4))});
            if (k > i) {
                for (Wegbau* zeile : {&potenzen, &stellenwerte, &ziffern, &werte}) {
                    zeile->wort(spaltenAbstand, ",");
                }
            }
            potenzen.leer(spalte - potenzbreite)
                .text(z.at(0))
                .wort(hochgestellt(z.at(1)), gehalten("hoch " + z.at(1)));
            stellenwerte.rechtsbuendig(z.at(2), spalte);
            ziffern.leer(spalte - breite(z.at(3))).zahl(z.at(3), von_);
            werte.rechtsbuendig(z.at(4), spalte);
        }
        for (Wegbau* zeile : {&potenzen, &stellenwerte, &ziffern, &werte}) {
            zeilen_.push_back(zeile->fertig());
        }
        if (ende >= schritte_.size() || schritte_[ende].art != Wegart::Summe) {
            return ende;
        }
        // The values of the digits other than 0, as a learner adds them up; a single one is
        // its own sum.
        std::vector<std::string> summanden;
        for (std::size_t k = i; k < ende; ++k) {
            if (schritte_[k].zahlen.at(4) != "0") {
                summanden.push_back(schritte_[k].zahlen.at(4));
            }
        }
        if (summanden.empty()) {
            summanden.emplace_back("0");
        }
        Wegbau summe(Wegzeilenart::Summe);
        for (std::size_t k = 0; k < summanden.size(); ++k) {
            if (k > 0) {
                summe.leer(1).wort("+", "plus").leer(1);
            }
            summe.text(summanden[k]);
        }
        if (summanden.size() > 1) {
            summe.leer(1).wort("=", "ist").leer(1).text(schritte_[ende].zahlen.at(0));
        }
        zeilen_.push_back(summe.fertig());
        return ende + 1;
    }

    // The division's steps from i, in the columns of its first, the widest.
    std::size_t division(std::size_t i) {
        const std::size_t zahlbreite = breite(schritte_[i].zahlen.at(0));
        const std::size_t quotientbreite = breite(schritte_[i].zahlen.at(2));
        for (; i < schritte_.size() && schritte_[i].art == Wegart::Teilen; ++i) {
            const std::vector<std::string>& z = schritte_[i].zahlen;
            Wegbau zeile(Wegzeilenart::Teilen);
            zeile.rechtsbuendig(z.at(0), zahlbreite)
                .leer(1)
                .wort(":", gehalten("geteilt durch"))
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
        zeilen_.push_back(Wegbau(Wegzeilenart::Ablesen)
                              .text("Reste von unten nach oben gelesen")
                              .wort(":", ",")
                              .leer(1)
                              .text(vorgelesen)
                              .fertig());
    }

    // The result, written as the line of its base among all bases.
    void ergebnis(const Wegschritt& schritt) {
        Wegbau zeile(Wegzeilenart::Ergebnis);
        zeile.text(basisWort(nach_)).wort(": ", ", ");
        for (std::size_t i = 0; i < schritt.zahlen.size(); ++i) {
            if (i > 0) {
                // "Rest" a stop of its own by character, the blanks around it passed over.
                const std::string trenner = restTrenner;
                const std::size_t vor = trenner.find("Rest");
                zeile.wort(trenner.substr(0, vor), ", ")
                    .wort("Rest", "Rest")
                    .leer(trenner.size() - vor - 4);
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

std::string wegart(Wegzeilenart art) {
    switch (art) {
    case Wegzeilenart::Aufgabe:
        return "Aufgabe";
    case Wegzeilenart::Stellen:
        return "Stelle";
    case Wegzeilenart::Stellenwerte:
        return "Stellenwert";
    case Wegzeilenart::Ziffern:
        return "Ziffer";
    case Wegzeilenart::Werte:
        return "Wert";
    case Wegzeilenart::Summe:
        return "Summe";
    case Wegzeilenart::Teilen:
        return "Teilen";
    case Wegzeilenart::Ablesen:
        return "Ablesen";
    case Wegzeilenart::Ergebnis:
        return "Ergebnis";
    case Wegzeilenart::Hinweis:
        return "Hinweis";
    }
    return {};
}

std::vector<Wegzeile> wegzeilen(const Ergebnis& ergebnis, int von, int nach) {
    return Schreiber(umrechnungsweg(ergebnis, von, nach), von, nach).zeilen();
}
