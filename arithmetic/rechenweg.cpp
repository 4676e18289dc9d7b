// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechenweg.h"

#include "base_guard.h"
#include "counting.h"
#include "operations.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

const std::string zehn = "10";              // the base, written in the base: the same in every base
const std::string strichzeichen = "\u2500"; // box drawing: a rule without gaps between columns
const std::string inVorsatz = "  in ";      // before the base a task line names

// The order of two normalised digit strings: the longer is larger, equal lengths compare by
// character.
bool nichtKleiner(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a >= b;
}

std::string einzeln(char c) {
    return std::string(1, c);
}

// Written addition of columns, right to left, the last column first. Everything that stands in
// a column (the digits of what is added and the carry digits written there) adds up to the
// column's sum, a digit string of the base: its last digit is the result's digit there, and each
// digit before it is carried into the column of its place value, one, two or more columns to the
// left, so that a learner who adds a column finds its sum again. A carry digit 0 is not written.
struct Spalten {
    std::vector<char> ergebnis;               // the result's digit of each column
    std::vector<std::vector<char>> uebertrag; // the carry digits written in each column
};

Spalten spaltenAddieren(const std::vector<std::vector<char>>& ziffern) {
    const std::size_t spalten = ziffern.size();
    Spalten weg{std::vector<char>(spalten, '0'), std::vector<std::vector<char>>(spalten)};
    for (std::size_t s = spalten; s-- > 0;) {
        std::string summe_ = "0";
        for (const char z : ziffern[s]) {
            summe_ = summe(summe_, einzeln(z));
        }
        for (const char u : weg.uebertrag[s]) {
            summe_ = summe(summe_, einzeln(u));
        }
        weg.ergebnis[s] = summe_.back();
        for (std::size_t k = 1; k < summe_.size() && k <= s; ++k) {
            const char ziffer = summe_[summe_.size() - 1 - k];
            if (ziffer != '0') {
                weg.uebertrag[s - k].push_back(ziffer);
            }
        }
    }
    return weg;
}

// One line of a working as its characters, each one column wide (a UTF-8 sequence each).
class Raster {
  public:
    Raster(std::size_t spalten, std::size_t breite)
        : breite_(breite), zeichen_(spalten * breite, " ") {}

    std::size_t breite() const { return breite_; }

    // The character just before the digit of column spalte: a blank, or a sign.
    void vor(std::size_t spalte, const std::string& zeichen) {
        zeichen_[spalte * breite_ + breite_ - 2] = zeichen;
    }
    void an(std::size_t stelle, const std::string& zeichen) { zeichen_[stelle] = zeichen; }

    // The digits of zahl, one per column, its last digit in column letzte.
    void zahl(const std::string& zahl, std::size_t letzte) {
        const std::size_t erste = letzte + 1 - zahl.size();
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            ziffer(erste + i, zahl[i]);
        }
    }
    void ziffer(std::size_t spalte, char c) {
        zeichen_[spalte * breite_ + breite_ - 1] = einzeln(c);
    }

    // A mark of up to breite - 1 digits right-aligned in the one column spalte.
    void marke(std::size_t spalte, const std::string& marke) {
        const std::size_t ende = spalte * breite_ + breite_;
        for (std::size_t i = 0; i < marke.size(); ++i) {
            zeichen_[ende - marke.size() + i] = einzeln(marke[i]);
        }
    }

    // A rule over the columns from erste to letzte, the blanks before their digits included.
    void strich(std::size_t erste, std::size_t letzte) {
        for (std::size_t i = erste * breite_; i < (letzte + 1) * breite_; ++i) {
            zeichen_[i] = strichzeichen;
        }
    }

    std::vector<std::string>& zeichen() { return zeichen_; }

  private:
    std::size_t breite_;
    std::vector<std::string> zeichen_;
};

class Arbeit {
  public:
    Arbeit(std::size_t spalten, std::size_t breite) : spalten_(spalten), breite_(breite) {}

    Raster leer() const { return Raster(spalten_, breite_); }
    void zeile(Art art, Raster raster) { zeilen_.push_back({art, std::move(raster.zeichen())}); }
    // A line written out whole, such as the quotient's first: digits, blanks and ASCII words,
    // one character a byte.
    void zeile(Art art, const std::string& text) {
        std::vector<std::string> zeichen;
        for (const char c : text) {
            zeichen.push_back(einzeln(c));
        }
        zeilen_.push_back({art, std::move(zeichen)});
    }

    // The carry digits of the columns, each column's from the rule upwards: as many carry lines
    // as a column has most digits; nothing when no column gets a carry.
    void uebertraege(const std::vector<std::vector<char>>& uebertrag) {
        std::size_t hoehe = 0;
        for (const auto& u : uebertrag) {
            hoehe = std::max(hoehe, u.size());
        }
        for (std::size_t k = hoehe; k-- > 0;) {
            Raster raster = leer();
            for (std::size_t s = 0; s < uebertrag.size(); ++s) {
                if (k < uebertrag[s].size()) {
                    raster.ziffer(s, uebertrag[s][k]);
                }
            }
            zeile(Art::Uebertrag, std::move(raster));
        }
    }

    // Trailing blanks cut, and the blank columns that every line has at its left.
    std::vector<Zeile> fertig() const {
        std::vector<std::vector<std::string>> texte;
        std::size_t links = std::string::npos;
        for (const auto& z : zeilen_) {
            std::vector<std::string> zeichen = z.zeichen;
            while (!zeichen.empty() && zeichen.back() == " ") {
                zeichen.pop_back();
            }
            std::size_t blanks = 0;
            while (blanks < zeichen.size() && zeichen[blanks] == " ") {
                ++blanks;
            }
            if (!zeichen.empty()) {
                links = std::min(links, blanks);
            }
            texte.push_back(std::move(zeichen));
        }
        std::vector<Zeile> zeilen;
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            std::string text;
            for (std::size_t j = texte[i].empty() ? 0 : links; j < texte[i].size(); ++j) {
                text += texte[i][j];
            }
            zeilen.push_back({zeilen_[i].art, std::move(text)});
        }
        return zeilen;
    }

  private:
    struct Roh {
        Art art;
        std::vector<std::string> zeichen;
    };
    std::size_t spalten_;
    std::size_t breite_;
    std::vector<Roh> zeilen_;
};

// The digit of zahl in column spalte when its last digit stands in column letzte; "0" outside.
char zifferIn(const std::string& zahl, std::size_t letzte, std::size_t spalte) {
    if (spalte > letzte || letzte - spalte >= zahl.size()) {
        return '0';
    }
    return zahl[zahl.size() - 1 - (letzte - spalte)];
}

std::string gesperrt(const std::string& zahl) {
    std::string text;
    for (std::size_t i = 0; i < zahl.size(); ++i) {
        text += (i == 0 ? "" : " ") + einzeln(zahl[i]);
    }
    return text;
}

// The task of a sum, a difference or a product as a learner copies it, before the columns that
// work it out: "12 + 7  in Basis 8".
std::string aufgabe(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart) {
    return zahl1 + " " + rechenzeichen(rechenart) + " " + zahl2 + inBasis(stellenwert);
}

std::vector<Zeile> summenweg(const std::string& zahl1, const std::string& zahl2,
                             const std::string& ergebnis) {
    const std::size_t spalten = maximum(zahl1.size(), zahl2.size()) + 1; // one for the last carry
    const std::size_t letzte = spalten - 1;
    Arbeit arbeit(spalten, spaltenbreite(Rechenart::Summe));
    arbeit.zeile(Art::Aufgabe, aufgabe(zahl1, zahl2, Rechenart::Summe));
    Raster erste = arbeit.leer();
    erste.zahl(zahl1, letzte);
    arbeit.zeile(Art::Zahl, std::move(erste));
    Raster zweite = arbeit.leer();
    zweite.an(0, rechenzeichen(Rechenart::Summe));
    zweite.zahl(zahl2, letzte);
    arbeit.zeile(Art::Zahl, std::move(zweite));

    std::vector<std::vector<char>> ziffern(spalten);
    for (std::size_t s = 0; s < spalten; ++s) {
        ziffern[s] = {zifferIn(zahl1, letzte, s), zifferIn(zahl2, letzte, s)};
    }
    arbeit.uebertraege(spaltenAddieren(ziffern).uebertrag);

    Raster strich = arbeit.leer();
    strich.strich(0, letzte);
    arbeit.zeile(Art::Strich, std::move(strich));
    Raster summenzeile = arbeit.leer();
    summenzeile.zahl(ergebnis, letzte);
    arbeit.zeile(Art::Ergebnis, std::move(summenzeile));
    return arbeit.fertig();
}

// Abziehen mit Entbündeln: from the last place to the first, a place that holds less than the
// digit taken away from it gets a bundle (the base) from the next place on the left that has
// something; a zero place between gets the bundle first and passes one of its own on. Each
// bundle that goes from one place to the next is a line of its own, in the order they go.
std::vector<Zeile> differenzweg(const std::string& zahl1, const std::string& zahl2,
                                const std::string& ergebnis) {
    const std::size_t spalten = zahl1.size();
    const std::size_t letzte = spalten - 1;
    std::vector<std::string> wert;
    for (const char c : zahl1) {
        wert.push_back(einzeln(c));
    }
    Arbeit arbeit(spalten, spaltenbreite(Rechenart::Differenz));
    arbeit.zeile(Art::Aufgabe, aufgabe(zahl1, zahl2, Rechenart::Differenz));
    for (std::size_t s = spalten; s-- > 0;) {
        const std::string weg = einzeln(zifferIn(zahl2, letzte, s));
        if (nichtKleiner(wert[s], weg)) {
            continue;
        }
        // zahl1 >= zahl2, so some place to the left has a bundle to give.
        std::size_t geber = s;
        do {
            --geber;
        } while (wert[geber] == "0");
        for (std::size_t von = geber; von < s; ++von) {
            wert[von] = differenz(wert[von], "1");
            wert[von + 1] = summe(wert[von + 1], zehn);
            Raster marken = arbeit.leer();
            marken.marke(von, wert[von]);
            marken.marke(von + 1, wert[von + 1]);
            arbeit.zeile(Art::Entbuendeln, std::move(marken));
        }
    }
    Raster erste = arbeit.leer();
    erste.zahl(zahl1, letzte);
    arbeit.zeile(Art::Zahl, std::move(erste));
    Raster zweite = arbeit.leer();
    zweite.an(0, rechenzeichen(Rechenart::Differenz));
    zweite.zahl(zahl2, letzte);
    arbeit.zeile(Art::Zahl, std::move(zweite));
    Raster strich = arbeit.leer();
    strich.strich(0, letzte);
    arbeit.zeile(Art::Strich, std::move(strich));
    Raster differenzzeile = arbeit.leer();
    differenzzeile.zahl(ergebnis, letzte);
    arbeit.zeile(Art::Ergebnis, std::move(differenzzeile));
    return arbeit.fertig();
}

std::vector<Zeile> produktweg(const std::string& zahl1, const std::string& zahl2,
                              const std::string& ergebnis) {
    // zahl1, the sign, zahl2: each partial product ends under its digit of zahl2.
    const std::size_t l1 = zahl1.size();
    const std::size_t spalten = l1 + 1 + zahl2.size();
    const std::size_t letzte = spalten - 1;
    Arbeit arbeit(spalten, spaltenbreite(Rechenart::Produkt));
    arbeit.zeile(Art::Aufgabe, aufgabe(zahl1, zahl2, Rechenart::Produkt));
    Raster faktoren = arbeit.leer();
    faktoren.zahl(zahl1, l1 - 1);
    faktoren.an(l1 * 2 + 1, rechenzeichen(Rechenart::Produkt));
    faktoren.zahl(zahl2, letzte);
    arbeit.zeile(Art::Zahl, std::move(faktoren));
    Raster unterstrichen = arbeit.leer();
    unterstrichen.strich(0, letzte);
    arbeit.zeile(Art::Strich, std::move(unterstrichen));
    if (zahl2.size() == 1) {
        // Its one partial product is the product: written once.
        Raster produktzeile = arbeit.leer();
        produktzeile.zahl(ergebnis, letzte);
        arbeit.zeile(Art::Ergebnis, std::move(produktzeile));
        return arbeit.fertig();
    }

    std::vector<std::string> teilprodukte;
    std::size_t links = letzte; // the leftmost column any number below the first line uses
    for (std::size_t k = 0; k < zahl2.size(); ++k) {
        teilprodukte.push_back(produkt(zahl1, einzeln(zahl2[k])));
        const std::size_t ende = l1 + 1 + k;
        links = std::min(links, ende + 1 - teilprodukte.back().size());
        Raster zeile = arbeit.leer();
        zeile.zahl(teilprodukte.back(), ende);
        arbeit.zeile(Art::Teilprodukt, std::move(zeile));
    }

    std::vector<std::vector<char>> ziffern(spalten);
    for (std::size_t s = 0; s < spalten; ++s) {
        for (std::size_t k = 0; k < teilprodukte.size(); ++k) {
            const std::size_t ende = l1 + 1 + k;
            if (s <= ende && ende - s < teilprodukte[k].size()) {
                ziffern[s].push_back(zifferIn(teilprodukte[k], ende, s));
            }
        }
    }
    arbeit.uebertraege(spaltenAddieren(ziffern).uebertrag);
    links = std::min(links, spalten - std::min(spalten, ergebnis.size()));

    Raster strich = arbeit.leer();
    strich.strich(links, letzte);
    arbeit.zeile(Art::Strich, std::move(strich));
    Raster produktzeile = arbeit.leer();
    produktzeile.zahl(ergebnis, letzte);
    arbeit.zeile(Art::Ergebnis, std::move(produktzeile));
    return arbeit.fertig();
}

// The Probe: quotient · divisor + remainder, counted, which gives the first number again.
std::string probe(const std::string& zahl2, const Ergebnis& ergebnis) {
    const std::string mal = produkt(ergebnis.zahl, zahl2);
    std::string text = " " + gesperrt(ergebnis.zahl) + " " + rechenzeichen(Rechenart::Produkt) +
                       " " + gesperrt(zahl2);
    if (ergebnis.rest.empty()) {
        return text + " = " + gesperrt(mal);
    }
    const std::string plus = " " + rechenzeichen(Rechenart::Summe) + " " + gesperrt(ergebnis.rest);
    return text + plus + " = " + gesperrt(mal) + plus + " = " + gesperrt(summe(mal, ergebnis.rest));
}

std::vector<Zeile> quotientenweg(const std::string& zahl1, const std::string& zahl2,
                                 const Ergebnis& ergebnis) {
    std::string aufgabe = " " + gesperrt(zahl1) + " " + rechenzeichen(Rechenart::Quotient) + " " +
                          gesperrt(zahl2) + " = " + gesperrt(ergebnis.zahl);
    if (!ergebnis.rest.empty()) {
        aufgabe += restTrenner + gesperrt(ergebnis.rest);
    }
    Arbeit arbeit(zahl1.size(), spaltenbreite(Rechenart::Quotient));
    arbeit.zeile(Art::Aufgabe, aufgabe + inBasis(stellenwert));
    if (!nichtKleiner(zahl1, zahl2)) {
        // Not once: the task line says all, the whole first number is left.
        arbeit.zeile(Art::Probe, probe(zahl2, ergebnis));
        return arbeit.fertig();
    }

    // The first part: the shortest run of leading digits that holds the divisor.
    std::size_t ende = 0; // the column of the part's last digit
    while (!nichtKleiner(zahl1.substr(0, ende + 1), zahl2)) {
        ++ende;
    }
    std::string teil = zahl1.substr(0, ende + 1); // as written, with a leading 0 if the rest was 0
    for (bool erster = true;; erster = false) {
        // The first part stands in the task line already: its multiple goes straight under it.
        if (!erster) {
            Raster schritt = arbeit.leer();
            schritt.zahl(teil, ende);
            arbeit.zeile(Art::Schritt, std::move(schritt));
        }

        // How often the divisor fits, counted: at most base - 1 times.
        const std::string wert = nullenweg(teil);
        std::string vielfaches = "0";
        for (std::string naechstes = zahl2; nichtKleiner(wert, naechstes);
             naechstes = summe(naechstes, zahl2)) {
            vielfaches = naechstes;
        }
        Raster weg = arbeit.leer();
        weg.vor(ende + 1 - vielfaches.size(), rechenzeichen(Rechenart::Differenz));
        weg.zahl(vielfaches, ende);
        arbeit.zeile(Art::Vielfaches, std::move(weg));
        Raster strich = arbeit.leer();
        strich.strich(ende + 1 - teil.size(), ende);
        arbeit.zeile(Art::Strich, std::move(strich));

        const std::string rest = differenz(wert, vielfaches);
        if (ende + 1 == zahl1.size()) {
            Raster letzter = arbeit.leer();
            letzter.zahl(rest, ende);
            arbeit.zeile(Art::Rest, std::move(letzter));
            break;
        }
        ++ende;
        teil = rest + zahl1[ende]; // the next digit brought down
    }
    arbeit.zeile(Art::Probe, probe(zahl2, ergebnis));
    return arbeit.fertig();
}

// Whether ergebnis can be the result of the operands: normalised digits of the base, no longer
// than such a result can be, so that it stands within the working's columns. A value that is not
// the operation's result would otherwise be written past them.
bool passt(const Ergebnis& ergebnis, const std::string& zahl1, const std::string& zahl2,
           Rechenart rechenart, int basis) {
    if (!normalisiert(ergebnis.zahl, basis) ||
        (!ergebnis.rest.empty() && !normalisiert(ergebnis.rest, basis))) {
        return false;
    }
    const std::size_t l1 = zahl1.size();
    const std::size_t l2 = zahl2.size();
    switch (rechenart) {
    case Rechenart::Summe:
        return ergebnis.rest.empty() && ergebnis.zahl.size() <= std::max(l1, l2) + 1;
    case Rechenart::Differenz:
        return ergebnis.rest.empty() && ergebnis.zahl.size() <= l1;
    case Rechenart::Produkt:
        return ergebnis.rest.empty() && ergebnis.zahl.size() <= l1 + l2;
    case Rechenart::Quotient:
        return ergebnis.zahl.size() <= l1 && ergebnis.rest.size() <= l2;
    }
    return false;
}

} // namespace

std::vector<Zeile> rechenweg(const std::string& zahl1, const std::string& zahl2,
                             Rechenart rechenart, int basis, const Ergebnis& ergebnis) {
    if (!basisgueltig(basis) || !normalisiert(zahl1, basis) || !normalisiert(zahl2, basis) ||
        !passt(ergebnis, zahl1, zahl2, rechenart, basis)) {
        return {};
    }
    const BaseGuard base(basis);
    switch (rechenart) {
    case Rechenart::Summe:
        return summenweg(zahl1, zahl2, ergebnis.zahl);
    case Rechenart::Differenz:
        return nichtKleiner(zahl1, zahl2) ? differenzweg(zahl1, zahl2, ergebnis.zahl)
                                          : std::vector<Zeile>{};
    case Rechenart::Produkt:
        return produktweg(zahl1, zahl2, ergebnis.zahl);
    case Rechenart::Quotient:
        return zahl2 != "0" ? quotientenweg(zahl1, zahl2, ergebnis) : std::vector<Zeile>{};
    }
    return {};
}

std::string basisGenannt(int basis) {
    return "Basis " + std::to_string(basis);
}

std::string inBasis(int basis) {
    return inVorsatz + basisGenannt(basis);
}

std::size_t spaltenbreite(Rechenart rechenart) {
    return rechenart == Rechenart::Differenz ? 3 : 2;
}

namespace {

// Each number of a line that is no part of the grid counts its places from its last digit;
// digits apart by single blanks are one number, a sign or a word ends it.
std::vector<int> stellenFrei(const std::vector<std::string>& zeichen) {
    std::vector<int> stellen(zeichen.size(), 0);
    int stelle = 0;
    for (std::size_t i = zeichen.size(); i-- > 0;) {
        const std::string& z = zeichen[i];
        if (z.size() == 1 && z[0] >= '0' && z[0] <= '9') {
            stellen[i] = ++stelle;
        } else if (z != " ") {
            stelle = 0;
        }
    }
    return stellen;
}

std::vector<std::string> spalten(const std::string& text) {
    std::vector<std::string> zeichen;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !zeichen.empty()) {
            zeichen.back() += c;
        } else {
            zeichen.emplace_back(1, c);
        }
    }
    return zeichen;
}

} // namespace

std::vector<std::vector<int>> stellen(const std::vector<Zeile>& zeilen, Rechenart rechenart) {
    const std::size_t breite = spaltenbreite(rechenart);
    // The units column: where the result's last digit stands, a quotient's remainder's.
    std::size_t einer = 0;
    for (const Zeile& zeile : zeilen) {
        if (zeile.art == Art::Ergebnis || zeile.art == Art::Rest) {
            einer = spalten(zeile.text).size() - 1;
        }
    }
    std::vector<std::vector<int>> alle;
    for (const Zeile& zeile : zeilen) {
        std::vector<std::string> zeichen = spalten(zeile.text);
        // A product's factors stand on the grid for the partial products to end under, but
        // the first factor's digits have their own places, not its columns'.
        const bool faktoren = rechenart == Rechenart::Produkt && zeile.art == Art::Zahl;
        if (zeile.art == Art::Aufgabe || zeile.art == Art::Probe || faktoren) {
            // The base's name is no number of the task.
            const std::size_t basis = zeile.text.rfind(inVorsatz);
            std::vector<std::string> ohne = zeichen;
            if (basis != std::string::npos) {
                ohne.resize(spalten(zeile.text.substr(0, basis)).size());
            }
            std::vector<int> frei = stellenFrei(ohne);
            frei.resize(zeichen.size(), 0);
            alle.push_back(std::move(frei));
            continue;
        }
        std::vector<int> gitter(zeichen.size(), 0);
        for (std::size_t i = 0; i < zeichen.size() && i <= einer; ++i) {
            const std::string& z = zeichen[i];
            if (z.size() == 1 && z[0] >= '0' && z[0] <= '9') {
                gitter[i] = 1 + static_cast<int>((einer - i) / breite);
            }
        }
        alle.push_back(std::move(gitter));
    }
    return alle;
}
