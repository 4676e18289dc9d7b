// SPDX-License-Identifier: GPL-3.0-or-later
#include "pruefen.h"

#include "base_guard.h"
#include "counting.h"

#include <algorithm>
#include <utility>

namespace {

using Zeichen = std::vector<std::string>; // a text's characters, each its UTF-8 bytes

// The characters of a UTF-8 text; a byte that starts no sequence, or a sequence cut short, is a
// character of its own, so that nothing is lost and nothing read past the end.
Zeichen zeichenVon(const std::string& text) {
    Zeichen zeichen;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t laenge = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + laenge > text.size()) {
            laenge = 1;
        }
        for (std::size_t k = 1; k < laenge; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                laenge = 1;
                break;
            }
        }
        zeichen.push_back(text.substr(i, laenge));
        i += laenge;
    }
    return zeichen;
}

bool istLeer(const std::string& z) {
    return z == " " || z == "\t" || z == "\n" || z == "\r";
}

bool istZifferVon(const std::string& z, int basis) {
    return z.size() == 1 && istZiffer(static_cast<unsigned char>(z[0]), basis);
}

// The order of two normalised digit strings: the longer is larger, equal lengths compare by
// character.
bool nichtKleiner(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a >= b;
}

std::string einzeln(char c) {
    return std::string(1, c);
}

// A number of the answer: its characters without blanks, leading zeros off (one kept).
Zeichen ohneNullen(Zeichen zahl) {
    std::size_t weg = 0;
    while (weg + 1 < zahl.size() && zahl[weg] == "0") {
        ++weg;
    }
    zahl.erase(zahl.begin(), zahl.begin() + static_cast<std::ptrdiff_t>(weg));
    return zahl;
}

Zeichen ohneLeere(const Zeichen& zeichen) {
    Zeichen ohne;
    std::copy_if(zeichen.begin(), zeichen.end(), std::back_inserter(ohne),
                 [](const std::string& z) { return !istLeer(z); });
    return ohne;
}

std::string verbunden(const Zeichen& zahl) {
    std::string text;
    for (const std::string& z : zahl) {
        text += z;
    }
    return text;
}

// The answer's numbers, as typed, blanks out.
struct Antwort {
    std::vector<Zeichen> zahlen; // one, or typed partial products and the product
    bool mitRest = false;
    Zeichen rest;
};

// Where "Rest" (any case) starts among the characters, or none.
std::optional<std::size_t> restWort(const Zeichen& zeichen) {
    static const char* const wort = "rest";
    for (std::size_t i = 0; i + 4 <= zeichen.size(); ++i) {
        bool gleich = true;
        for (std::size_t k = 0; k < 4 && gleich; ++k) {
            const std::string& z = zeichen[i + k];
            gleich = z.size() == 1 && (z[0] | 0x20) == wort[k];
        }
        if (gleich) {
            return i;
        }
    }
    return std::nullopt;
}

// A product's answer may list the partial products: one per line, or separated by blanks. Digits
// with single blanks between them ("5 5 3 5", as the working writes a number) are one number, as
// are numbers split by single blanks where runs of two or more separate others.
std::vector<Zeichen> produktZahlen(const Zeichen& zeichen) {
    const bool zeilen = std::find(zeichen.begin(), zeichen.end(), "\n") != zeichen.end();
    std::vector<Zeichen> woerter;
    std::vector<std::size_t> luecken; // blanks before each word but the first
    std::size_t leere = 0;
    for (const std::string& z : zeichen) {
        if (istLeer(z)) {
            ++leere;
            continue;
        }
        if (woerter.empty() || leere > 0) {
            if (!woerter.empty()) {
                luecken.push_back(leere);
            }
            woerter.emplace_back();
        }
        woerter.back().push_back(z);
        leere = 0;
    }
    if (zeilen) {
        std::vector<Zeichen> zahlen(1);
        for (const std::string& z : zeichen) {
            if (z == "\n") {
                if (!zahlen.back().empty()) {
                    zahlen.emplace_back();
                }
            } else if (!istLeer(z)) {
                zahlen.back().push_back(z);
            }
        }
        if (zahlen.size() > 1 && zahlen.back().empty()) {
            zahlen.pop_back();
        }
        return zahlen;
    }
    const bool weite =
        std::any_of(luecken.begin(), luecken.end(), [](std::size_t l) { return l > 1; });
    const bool gesperrt =
        std::all_of(woerter.begin(), woerter.end(), [](const Zeichen& w) { return w.size() == 1; });
    if (woerter.size() <= 1 || (!weite && gesperrt)) {
        return {ohneLeere(zeichen)};
    }
    if (!weite) {
        return woerter;
    }
    std::vector<Zeichen> zahlen(1);
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i > 0 && luecken[i - 1] > 1) {
            zahlen.emplace_back();
        }
        zahlen.back().insert(zahlen.back().end(), woerter[i].begin(), woerter[i].end());
    }
    return zahlen;
}

Antwort antwortLesen(const std::string& text, bool quotientenform, bool produkt) {
    const Zeichen zeichen = zeichenVon(text);
    Antwort antwort;
    if (quotientenform) {
        if (const auto rest = restWort(zeichen)) {
            antwort.mitRest = true;
            antwort.zahlen = {ohneLeere(
                Zeichen(zeichen.begin(), zeichen.begin() + static_cast<std::ptrdiff_t>(*rest)))};
            antwort.rest = ohneLeere(
                Zeichen(zeichen.begin() + static_cast<std::ptrdiff_t>(*rest) + 4, zeichen.end()));
            return antwort;
        }
    }
    antwort.zahlen = produkt ? produktZahlen(zeichen) : std::vector<Zeichen>{ohneLeere(zeichen)};
    return antwort;
}

bool zuLang(const std::string& text, const Antwort& antwort, std::size_t stellen) {
    if (zeichenVon(text).size() > hoechstensZeichen || antwort.zahlen.size() > hoechstensZahlen) {
        return true;
    }
    // Leading zeros are no digits of the number.
    return ohneNullen(antwort.rest).size() > stellen ||
           std::any_of(antwort.zahlen.begin(), antwort.zahlen.end(),
                       [stellen](const Zeichen& z) { return ohneNullen(z).size() > stellen; });
}

// The first place where the answer differs from soll, a normalised number.
struct Abweichung {
    Befund befund;
    std::size_t stelle;
    std::string soll;
    std::string geschrieben;
};

std::optional<Abweichung> anStelle(const std::string& soll, const Zeichen& antwort,
                                   std::size_t stelle, int basis) {
    const bool hatSoll = stelle <= soll.size();
    const bool hatAntwort = stelle <= antwort.size();
    const std::string s = hatSoll ? einzeln(soll[soll.size() - stelle]) : std::string();
    const std::string a = hatAntwort ? antwort[antwort.size() - stelle] : std::string();
    if (!hatAntwort) {
        return hatSoll ? std::optional<Abweichung>({Befund::ZuWenig, stelle, s, a}) : std::nullopt;
    }
    if (!istZifferVon(a, basis)) {
        return Abweichung{Befund::KeineZiffer, stelle, s, a};
    }
    if (!hatSoll) {
        return Abweichung{Befund::ZuViel, stelle, s, a};
    }
    if (a != s) {
        return Abweichung{Befund::Ziffer, stelle, s, a};
    }
    return std::nullopt;
}

// From the units up, as a sum is worked.
// A character that is no digit makes the answer no number: it is named before any digit.
std::optional<Abweichung> keineZiffer(const std::string& soll, const Zeichen& antwort,
                                      std::size_t stelle, int basis) {
    const std::string& a = antwort[antwort.size() - stelle];
    if (istZifferVon(a, basis)) {
        return std::nullopt;
    }
    return Abweichung{Befund::KeineZiffer, stelle,
                      stelle <= soll.size() ? einzeln(soll[soll.size() - stelle]) : std::string(),
                      a};
}

std::optional<Abweichung> vonRechts(const std::string& soll, const Zeichen& antwort, int basis) {
    for (std::size_t stelle = 1; stelle <= antwort.size(); ++stelle) {
        if (auto abweichung = keineZiffer(soll, antwort, stelle, basis)) {
            return abweichung;
        }
    }
    const std::size_t bis = std::max(soll.size(), antwort.size());
    for (std::size_t stelle = 1; stelle <= bis; ++stelle) {
        if (auto abweichung = anStelle(soll, antwort, stelle, basis)) {
            return abweichung;
        }
    }
    return std::nullopt;
}

// From the highest place down, as a quotient is worked.
std::optional<Abweichung> vonLinks(const std::string& soll, const Zeichen& antwort, int basis) {
    for (std::size_t stelle = antwort.size(); stelle > 0; --stelle) {
        if (auto abweichung = keineZiffer(soll, antwort, stelle, basis)) {
            return abweichung;
        }
    }
    for (std::size_t stelle = std::max(soll.size(), antwort.size()); stelle > 0; --stelle) {
        if (auto abweichung = anStelle(soll, antwort, stelle, basis)) {
            return abweichung;
        }
    }
    return std::nullopt;
}

// A line of the working as its digits: the place of each digit that stands in a column of
// places, by the character it stands at.
struct Gelesen {
    Art art;
    std::string zahl;                      // all its digits, left to right
    std::size_t letztes = 0;               // the character of its last digit
    std::vector<char> anStelle;            // the digit at each place, from 1 at [1]; '\0' for none
    std::vector<std::size_t> zeichenAn;    // the character each place's digit stands at
    std::optional<std::size_t> nachGleich; // the first digit after an "=", in a task line
};

class Weg {
  public:
    explicit Weg(const std::vector<Zeile>& zeilen) {
        std::vector<std::vector<std::size_t>> positionen;
        for (const Zeile& zeile : zeilen) {
            Gelesen gelesen{zeile.art, {}, 0, {}, {}, {}};
            std::vector<std::size_t> wo;
            const Zeichen zeichen = zeichenVon(zeile.text);
            bool gleich = false;
            for (std::size_t i = 0; i < zeichen.size(); ++i) {
                if (istZifferVon(zeichen[i], zehnerBasis)) {
                    gelesen.zahl += zeichen[i];
                    wo.push_back(i);
                    if (gleich && !gelesen.nachGleich) {
                        gelesen.nachGleich = i;
                    }
                }
                gleich = gleich || zeichen[i] == "=";
            }
            if (!wo.empty()) {
                gelesen.letztes = wo.back();
            }
            zeilen_.push_back(std::move(gelesen));
            positionen.push_back(std::move(wo));
        }
        // The units stand where the result's last digit stands; the width of a column is the
        // distance of two neighbouring digits in a line that writes a number.
        for (const Gelesen& z : zeilen_) {
            if (z.art == Art::Ergebnis && !z.zahl.empty()) {
                einer_ = z.letztes;
                break;
            }
        }
        // The narrowest gap between two digits of a number line: a sign between two numbers
        // (the factors of a product) makes a wider one.
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            const Art art = zeilen_[i].art;
            const auto& wo = positionen[i];
            if (art != Art::Ergebnis && art != Art::Zahl && art != Art::Teilprodukt) {
                continue;
            }
            for (std::size_t k = 1; k < wo.size(); ++k) {
                const std::size_t abstand = wo[k] - wo[k - 1];
                breite_ = breite_ == 0 ? abstand : std::min(breite_, abstand);
            }
        }
        if (breite_ == 0) {
            breite_ = 2;
        }
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            Gelesen& z = zeilen_[i];
            for (std::size_t k = 0; k < positionen[i].size(); ++k) {
                const std::size_t at = positionen[i][k];
                if (at > einer_ || (einer_ - at) % breite_ != 0) {
                    continue;
                }
                const std::size_t stelle = (einer_ - at) / breite_ + 1;
                if (z.anStelle.size() <= stelle) {
                    z.anStelle.resize(stelle + 1, '\0');
                    z.zeichenAn.resize(stelle + 1, 0);
                }
                z.anStelle[stelle] = z.zahl[k];
                z.zeichenAn[stelle] = at;
            }
        }
    }

    const std::vector<Gelesen>& zeilen() const { return zeilen_; }

    // The first line of that kind, or none.
    std::optional<std::size_t> erste(Art art) const {
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            if (zeilen_[i].art == art) {
                return i;
            }
        }
        return std::nullopt;
    }

    // The digits that lines of that kind have at a place, top to bottom.
    std::vector<std::string> an(Art art, std::size_t stelle) const {
        std::vector<std::string> ziffern;
        for (const Gelesen& z : zeilen_) {
            if (z.art == art && stelle < z.anStelle.size() && z.anStelle[stelle] != '\0') {
                ziffern.push_back(einzeln(z.anStelle[stelle]));
            }
        }
        return ziffern;
    }

    std::size_t stelleVon(std::size_t zeichen) const {
        return zeichen <= einer_ && (einer_ - zeichen) % breite_ == 0
                   ? (einer_ - zeichen) / breite_ + 1
                   : 0;
    }

    // The character of a place in a line whose units stand at letztes.
    std::optional<std::size_t> zeichenIn(std::size_t letztes, std::size_t stelleInZeile) const {
        const std::size_t zurueck = (stelleInZeile - 1) * breite_;
        return zurueck <= letztes ? std::optional<std::size_t>(letztes - zurueck) : std::nullopt;
    }

  private:
    std::vector<Gelesen> zeilen_;
    std::size_t einer_ = 0;
    std::size_t breite_ = 0;
};

std::string addiert(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string gesamt = "0";
    for (const auto* teil : {&a, &b}) {
        for (const std::string& z : *teil) {
            gesamt = summe(gesamt, z);
        }
    }
    return gesamt;
}

void uebernehmen(Urteil& urteil, const Abweichung& abweichung) {
    urteil.befund = abweichung.befund;
    urteil.stelle = abweichung.stelle;
    urteil.soll = abweichung.soll;
    urteil.geschrieben = abweichung.geschrieben;
}

// The lines in the working's columns: all but the task above them, down to the result.
void raster(Urteil& urteil, const Weg& weg) {
    const auto ergebnis = weg.erste(Art::Ergebnis);
    urteil.rasterBis = ergebnis.value_or(0);
    urteil.rasterVon = 0;
    while (urteil.rasterVon < urteil.rasterBis &&
           weg.zeilen()[urteil.rasterVon].art == Art::Aufgabe) {
        ++urteil.rasterVon;
    }
}

// A line's digit at the place, to mark.
void markieren(Urteil& urteil, const Weg& weg, std::size_t zeile, std::size_t stelleInZeile) {
    raster(urteil, weg);
    if (const auto zeichen = weg.zeichenIn(weg.zeilen()[zeile].letztes, stelleInZeile)) {
        urteil.zeile = zeile;
        urteil.zeichen = *zeichen;
    }
}

// A column of a sum or a product at the first wrong place of the result, and the mistake that
// gives the answer's digit there.
void spalteDeuten(Urteil& urteil, const Weg& weg, Art zahlenArt) {
    const std::size_t ergebnis = *weg.erste(Art::Ergebnis);
    const std::string& soll = weg.zeilen()[ergebnis].zahl;
    markieren(urteil, weg, ergebnis, urteil.stelle);
    if (urteil.stelle > nullenweg(soll).size()) {
        return;
    }
    Spalte spalte{weg.an(zahlenArt, urteil.stelle), weg.an(Art::Uebertrag, urteil.stelle), {}};
    spalte.summe = addiert(spalte.ziffern, spalte.uebertrag);
    if (urteil.befund == Befund::Ziffer) {
        const std::string ohne = addiert(spalte.ziffern, {});
        if (!spalte.uebertrag.empty() && einzeln(ohne.back()) == urteil.geschrieben) {
            urteil.befund = Befund::Uebertrag;
        } else if (urteil.basis != zehnerBasis && spalte.summe.size() > 1) {
            const BaseGuard zehner(zehnerBasis);
            const std::string wieZehn = addiert(spalte.ziffern, spalte.uebertrag);
            if (einzeln(wieZehn.back()) == urteil.geschrieben) {
                urteil.befund = Befund::WieZehn;
                urteil.zehnerSumme = wieZehn;
            }
        }
    }
    urteil.spalte = std::move(spalte);
}

Urteil summePruefen(const Weg& weg, const Zeichen& zahl, int basis) {
    Urteil urteil;
    urteil.basis = basis;
    const std::size_t ergebnis = *weg.erste(Art::Ergebnis);
    if (const auto abweichung = vonRechts(weg.zeilen()[ergebnis].zahl, zahl, basis)) {
        uebernehmen(urteil, *abweichung);
        spalteDeuten(urteil, weg, Art::Zahl);
    }
    return urteil;
}

Urteil differenzPruefen(const Weg& weg, const Zeichen& zahl, int basis) {
    Urteil urteil;
    urteil.basis = basis;
    const std::size_t ergebnis = *weg.erste(Art::Ergebnis);
    const auto abweichung = vonRechts(weg.zeilen()[ergebnis].zahl, zahl, basis);
    if (!abweichung) {
        return urteil;
    }
    uebernehmen(urteil, *abweichung);
    markieren(urteil, weg, ergebnis, urteil.stelle);
    // The first number's digit, the second's and the result's, top to bottom; what the place
    // held after the unbundling is what the result and the second number's digit add up to.
    const std::vector<std::string> zahlen = weg.an(Art::Zahl, urteil.stelle);
    const std::size_t zweite = [&weg] {
        std::size_t zahlZeilen = 0;
        for (const Gelesen& z : weg.zeilen()) {
            zahlZeilen += z.art == Art::Zahl ? 1 : 0;
        }
        return zahlZeilen;
    }();
    if (zahlen.empty() || zweite < 2) {
        return urteil;
    }
    // The second number's digit is there when both lines have one at this place.
    Abzug abzug{zahlen.front(), {}, zahlen.size() > 1 ? zahlen.back() : std::string(), {}};
    const std::vector<std::string> erg = weg.an(Art::Ergebnis, urteil.stelle);
    abzug.ergebnis = erg.empty() ? "0" : erg.front();
    abzug.gehalten = summe(abzug.ergebnis, abzug.weg.empty() ? "0" : abzug.weg);
    if (urteil.befund == Befund::Ziffer && abzug.gehalten != abzug.ziffer) {
        // Forgotten: the digits taken as written, the smaller from the larger; or the bundle
        // given to the right not taken off; or the one received not added.
        const bool bekommen = abzug.gehalten.size() > 1;
        const std::string eigen = bekommen ? differenz(abzug.gehalten, "10") : abzug.gehalten;
        const std::string weg0 = abzug.weg.empty() ? "0" : abzug.weg;
        const std::string gerade = nichtKleiner(abzug.ziffer, weg0) ? differenz(abzug.ziffer, weg0)
                                                                    : differenz(weg0, abzug.ziffer);
        const std::string eins = summe(abzug.ergebnis, "1");
        const std::string& a = urteil.geschrieben;
        if (a == gerade || (eigen != abzug.ziffer && eins.size() == 1 && a == eins) ||
            (bekommen && a == differenz(weg0, eigen))) {
            urteil.befund = Befund::Entbuendeln;
        }
    }
    if (urteil.befund == Befund::Ziffer && abzug.ergebnis != "0" &&
        urteil.geschrieben == differenz(abzug.ergebnis, "1")) {
        urteil.befund = Befund::ZweimalEntbuendelt;
    }
    urteil.abzug = std::move(abzug);
    return urteil;
}

std::size_t nullenAmEnde(const Zeichen& zahl) {
    std::size_t n = 0;
    while (n < zahl.size() && zahl[zahl.size() - 1 - n] == "0") {
        ++n;
    }
    return n;
}

// A typed partial product: its digits alone, or followed by the zeros of its place.
std::optional<Urteil> teilproduktPruefen(const Weg& weg, std::size_t zeile, std::size_t nummer,
                                         const Pruefrechnung& rechnung, Zeichen zahl) {
    const Gelesen& gelesen = weg.zeilen()[zeile];
    const std::string& soll = gelesen.zahl;
    const std::size_t einer = weg.stelleVon(gelesen.letztes);
    const std::size_t sollNullen = einer > 0 ? einer - 1 : 0;
    Urteil urteil;
    urteil.basis = rechnung.basis;
    urteil.teil = Pruefteil::Teilprodukt;
    urteil.nummer = nummer;
    urteil.mal =
        Mal{rechnung.zahl1,
            nummer <= rechnung.zahl2.size() ? einzeln(rechnung.zahl2[nummer - 1]) : std::string(),
            soll};
    const Zeichen sollZeichen = zeichenVon(soll);
    const std::size_t eigeneNullen = nullenAmEnde(sollZeichen);
    const std::size_t getippt = nullenAmEnde(zahl);
    const bool alleNullen = getippt == zahl.size();
    if (soll != "0" && !alleNullen && getippt != eigeneNullen &&
        getippt != eigeneNullen + sollNullen &&
        Zeichen(zahl.begin(), zahl.end() - static_cast<std::ptrdiff_t>(getippt)) ==
            Zeichen(sollZeichen.begin(),
                    sollZeichen.end() - static_cast<std::ptrdiff_t>(eigeneNullen))) {
        urteil.befund = Befund::Verschoben;
        urteil.nullen = getippt - eigeneNullen;
        urteil.sollNullen = sollNullen;
        urteil.stelle = einer;
        markieren(urteil, weg, zeile, 1);
        return urteil;
    }
    if (zahl.size() == soll.size() + sollNullen && getippt >= sollNullen) {
        zahl.resize(soll.size());
    }
    const auto abweichung = vonRechts(soll, zahl, rechnung.basis);
    if (!abweichung) {
        return std::nullopt;
    }
    uebernehmen(urteil, *abweichung);
    if (urteil.befund == Befund::Ziffer) {
        urteil.befund = Befund::Teilprodukt;
    }
    markieren(urteil, weg, zeile, urteil.stelle);
    urteil.stelle += sollNullen;
    return urteil;
}

// A product whose one partial product was added one place too far left or right differs from
// the right one by that partial product times (base − 1), at its place or one lower: the column
// and its carries are then not the mistake, the partial product's place is.
void verschobenDeuten(Urteil& urteil, const Weg& weg, const Pruefrechnung& rechnung,
                      const std::vector<std::size_t>& teilprodukte, const std::string& getippt) {
    const std::string& soll = weg.zeilen()[*weg.erste(Art::Ergebnis)].zahl;
    if (!normalisiert(getippt, rechnung.basis) || getippt == soll) {
        return;
    }
    const bool mehr = nichtKleiner(getippt, soll);
    const std::string abstand = mehr ? differenz(getippt, soll) : differenz(soll, getippt);
    const std::string hoechste(1, static_cast<char>('0' + rechnung.basis - 1));
    for (std::size_t k = 0; k < teilprodukte.size(); ++k) {
        const Gelesen& zeile = weg.zeilen()[teilprodukte[k]];
        const std::size_t einer = weg.stelleVon(zeile.letztes);
        if (einer == 0 || (!mehr && einer == 1) || zeile.zahl == "0") {
            continue;
        }
        // Moved left: the partial product's value times (base − 1) at its own place; moved
        // right: one place lower.
        const std::size_t nullenDazu = mehr ? einer - 1 : einer - 2;
        if (produkt(zeile.zahl, hoechste) + std::string(nullenDazu, '0') == abstand) {
            urteil.befund = Befund::Verschoben;
            urteil.nummer = k + 1;
            urteil.mal = Mal{rechnung.zahl1,
                             k < rechnung.zahl2.size() ? einzeln(rechnung.zahl2[k]) : std::string(),
                             zeile.zahl};
            urteil.sollNullen = einer - 1;
            urteil.nullen = mehr ? einer : einer - 2;
            return;
        }
    }
}

Urteil produktPruefen(const Weg& weg, const Pruefrechnung& rechnung, const Antwort& antwort) {
    std::vector<std::size_t> teilprodukte;
    for (std::size_t i = 0; i < weg.zeilen().size(); ++i) {
        if (weg.zeilen()[i].art == Art::Teilprodukt) {
            teilprodukte.push_back(i);
        }
    }
    const std::size_t zahlen = antwort.zahlen.size();
    if (zahlen != 1 && zahlen != teilprodukte.size() + 1) {
        Urteil urteil;
        urteil.basis = rechnung.basis;
        urteil.befund = Befund::Anzahl;
        urteil.nullen = zahlen;
        urteil.sollNullen = teilprodukte.size();
        return urteil;
    }
    if (zahlen > 1) {
        for (std::size_t k = 0; k < teilprodukte.size(); ++k) {
            if (auto urteil = teilproduktPruefen(weg, teilprodukte[k], k + 1, rechnung,
                                                 ohneNullen(antwort.zahlen[k]))) {
                return *urteil;
            }
        }
    }
    Urteil urteil;
    urteil.basis = rechnung.basis;
    const std::size_t ergebnis = *weg.erste(Art::Ergebnis);
    if (const auto abweichung = vonRechts(weg.zeilen()[ergebnis].zahl,
                                          ohneNullen(antwort.zahlen.back()), rechnung.basis)) {
        uebernehmen(urteil, *abweichung);
        if (teilprodukte.empty()) {
            // One partial product, written as the product itself.
            markieren(urteil, weg, ergebnis, urteil.stelle);
            urteil.mal = Mal{rechnung.zahl1, rechnung.zahl2, rechnung.ergebnis.zahl};
        } else {
            spalteDeuten(urteil, weg, Art::Teilprodukt);
            if (urteil.befund != Befund::KeineZiffer) {
                verschobenDeuten(urteil, weg, rechnung, teilprodukte,
                                 verbunden(ohneNullen(antwort.zahlen.back())));
            }
        }
    }
    return urteil;
}

// The steps of a division as the working writes them: each multiple taken away, and the part it
// is taken from: the first from the task, read back as the multiple and what is left, the others
// written as steps. The lines after the remainder (a check of the division) are not steps.
struct Schritte {
    std::vector<Teilung> teilungen;
    std::vector<std::size_t> zeilen; // the multiple's line of each
    std::optional<std::size_t> restZeile;
};

Schritte schritteLesen(const Weg& weg, const Pruefrechnung& rechnung) {
    Schritte schritte;
    std::vector<std::string> teile;
    std::vector<std::string> vielfache;
    std::string rest;
    for (std::size_t i = 0; i < weg.zeilen().size(); ++i) {
        const Gelesen& z = weg.zeilen()[i];
        if (z.art == Art::Rest) {
            rest = nullenweg(z.zahl);
            schritte.restZeile = i;
            break;
        }
        if (z.art == Art::Vielfaches) {
            vielfache.push_back(nullenweg(z.zahl));
            schritte.zeilen.push_back(i);
        } else if (z.art == Art::Schritt) {
            teile.push_back(z.zahl);
        }
    }
    if (!schritte.restZeile) {
        rest = rechnung.ergebnis.rest.empty() ? "0" : rechnung.ergebnis.rest;
    }
    if (vielfache.empty()) {
        // A dividend smaller than the divisor, whose task line says all: no step but the
        // remainder, marked at the quotient there.
        schritte.teilungen.push_back({rechnung.zahl1, rechnung.zahl2, "0", "0", rest});
        schritte.zeilen.push_back(schritte.restZeile.value_or(0));
        return schritte;
    }
    for (std::size_t j = 0; j < vielfache.size(); ++j) {
        const std::string uebrig = j + 1 < vielfache.size() && j < teile.size()
                                       ? nullenweg(teile[j].substr(0, teile[j].size() - 1))
                                       : rest;
        const std::string teil = summe(vielfache[j], uebrig);
        std::string ziffer = "0";
        for (std::string mal = "0"; mal != vielfache[j] && nichtKleiner(vielfache[j], mal);) {
            mal = summe(mal, rechnung.zahl2);
            ziffer = summe(ziffer, "1");
        }
        schritte.teilungen.push_back({teil, rechnung.zahl2, ziffer, vielfache[j], uebrig});
    }
    return schritte;
}

// A step's multiple, or the remainder, marked at its last digit; where the task line says all,
// the quotient in it.
void quotientMarkieren(Urteil& urteil, const Weg& weg, const Schritte& schritte,
                       std::size_t zeile) {
    const Gelesen& gelesen = weg.zeilen()[zeile];
    urteil.zeile = zeile;
    urteil.zeichen =
        gelesen.art == Art::Aufgabe && gelesen.nachGleich ? *gelesen.nachGleich : gelesen.letztes;
    urteil.rasterVon = schritte.zeilen.front();
    urteil.rasterBis = schritte.restZeile.value_or(schritte.zeilen.back());
}

Urteil quotientPruefen(const Weg& weg, const Pruefrechnung& rechnung, const Antwort& antwort) {
    Urteil urteil;
    urteil.basis = rechnung.basis;
    urteil.teil = Pruefteil::Quotient;
    const Schritte schritte = schritteLesen(weg, rechnung);
    const std::string& soll = rechnung.ergebnis.zahl;
    if (const auto abweichung =
            vonLinks(soll, ohneNullen(antwort.zahlen.front()), rechnung.basis)) {
        uebernehmen(urteil, *abweichung);
        const std::size_t anzahl = schritte.teilungen.size();
        if (urteil.stelle <= anzahl) {
            const std::size_t j = anzahl - urteil.stelle;
            urteil.teilung = schritte.teilungen[j];
            quotientMarkieren(urteil, weg, schritte, schritte.zeilen[j]);
            const std::string& a = urteil.geschrieben;
            if (urteil.befund == Befund::Ziffer) {
                urteil.probe = produkt(a, rechnung.zahl2);
                if (nichtKleiner(a, urteil.teilung->ziffer)) {
                    urteil.befund = Befund::ZuGross;
                } else {
                    urteil.befund = Befund::ZuKlein;
                    urteil.probeRest = differenz(urteil.teilung->teil, urteil.probe);
                }
            }
        }
        return urteil;
    }
    urteil.teil = Pruefteil::Rest;
    urteil.teilung = schritte.teilungen.back();
    quotientMarkieren(urteil, weg, schritte, schritte.restZeile.value_or(schritte.zeilen.back()));
    const std::string sollRest = rechnung.ergebnis.rest.empty() ? "0" : rechnung.ergebnis.rest;
    const Zeichen rest = antwort.mitRest ? ohneNullen(antwort.rest) : Zeichen{};
    if (rest.empty()) {
        if (sollRest != "0") {
            urteil.befund = Befund::Rest;
            urteil.soll = sollRest;
        }
        return urteil;
    }
    if (const auto abweichung = vonLinks(sollRest, rest, rechnung.basis)) {
        urteil.soll = sollRest;
        urteil.geschrieben = verbunden(rest);
        if (abweichung->befund == Befund::KeineZiffer) {
            uebernehmen(urteil, *abweichung);
        } else {
            urteil.befund = nichtKleiner(urteil.geschrieben, rechnung.zahl2) ? Befund::RestZuGross
                                                                             : Befund::Rest;
        }
    }
    return urteil;
}

Urteil nurBefund(Befund befund, int basis) {
    Urteil urteil;
    urteil.befund = befund;
    urteil.basis = basis;
    return urteil;
}

// Whether there is nothing but blanks.
bool nichtsGetippt(const std::string& antwort) {
    const Zeichen zeichen = zeichenVon(antwort);
    return std::all_of(zeichen.begin(), zeichen.end(), istLeer);
}

} // namespace

bool antwortZuLang(const std::string& antwort) {
    return zeichenVon(antwort).size() > hoechstensZeichen;
}

Urteil pruefen(const Pruefrechnung& rechnung, const std::vector<Zeile>& weg,
               const std::string& antwort) {
    if (antwortZuLang(antwort)) {
        return nurBefund(Befund::ZuLang, rechnung.basis);
    }
    const bool quotient = rechnung.rechenart == Rechenart::Quotient;
    const Antwort gelesen =
        antwortLesen(antwort, quotient, rechnung.rechenart == Rechenart::Produkt);
    if (zuLang(antwort, gelesen, hoechstensStellen)) {
        return nurBefund(Befund::ZuLang, rechnung.basis);
    }
    if (nichtsGetippt(antwort)) {
        return nurBefund(Befund::Leer, rechnung.basis);
    }
    const Weg gelesenerWeg(weg);
    if (weg.empty() || !basisgueltig(rechnung.basis) ||
        (!quotient && !gelesenerWeg.erste(Art::Ergebnis))) {
        return nurBefund(Befund::KeinWeg, rechnung.basis);
    }
    const BaseGuard base(rechnung.basis);
    switch (rechnung.rechenart) {
    case Rechenart::Summe:
        return summePruefen(gelesenerWeg, ohneNullen(gelesen.zahlen.front()), rechnung.basis);
    case Rechenart::Differenz:
        return differenzPruefen(gelesenerWeg, ohneNullen(gelesen.zahlen.front()), rechnung.basis);
    case Rechenart::Produkt:
        return produktPruefen(gelesenerWeg, rechnung, gelesen);
    case Rechenart::Quotient:
        return quotientPruefen(gelesenerWeg, rechnung, gelesen);
    }
    return nurBefund(Befund::KeinWeg, rechnung.basis);
}

Urteil pruefen(const Pruefrechnung& rechnung, const std::string& antwort) {
    return pruefen(rechnung,
                   rechenweg(rechnung.zahl1, rechnung.zahl2, rechnung.rechenart, rechnung.basis,
                             rechnung.ergebnis),
                   antwort);
}

Urteil umrechnungPruefen(const Ergebnis& ergebnis, int von, int nach, const std::string& antwort) {
    if (antwortZuLang(antwort)) {
        return nurBefund(Befund::ZuLang, nach);
    }
    const bool mitRest = !ergebnis.rest.empty();
    const Antwort gelesen = antwortLesen(antwort, mitRest, false);
    if (zuLang(antwort, gelesen, hoechstensUmgerechnet)) {
        return nurBefund(Befund::ZuLang, nach);
    }
    if (nichtsGetippt(antwort)) {
        return nurBefund(Befund::Leer, nach);
    }
    const std::vector<Wegschritt> schritte = umrechnungsweg(ergebnis, von, nach);
    if (schritte.empty()) {
        return nurBefund(Befund::KeinWeg, nach);
    }
    // Each part's way: from its task to the next task, or to the result.
    struct Teilweg {
        Ergebnisteil teil;
        std::vector<Wegschritt> schritte;
    };
    std::vector<Teilweg> teilwege;
    for (const Wegschritt& schritt : schritte) {
        if (schritt.art == Wegart::Aufgabe) {
            teilwege.push_back({schritt.teil, {}});
        } else if (!teilwege.empty() && schritt.art != Wegart::Ergebnis) {
            teilwege.back().schritte.push_back(schritt);
        }
    }
    std::vector<std::string> soll{ergebnis.zahl};
    if (mitRest) {
        soll.push_back(ergebnis.rest);
    }
    if (schritte.back().art == Wegart::Ergebnis) {
        soll = schritte.back().zahlen;
    }
    std::vector<Zeichen> teile{ohneNullen(gelesen.zahlen.front())};
    if (mitRest) {
        teile.push_back(gelesen.mitRest ? ohneNullen(gelesen.rest) : Zeichen{});
    }
    for (std::size_t t = 0; t < soll.size(); ++t) {
        Urteil urteil;
        urteil.basis = nach;
        urteil.teil = !mitRest ? Pruefteil::Zahl : t == 0 ? Pruefteil::Quotient : Pruefteil::Rest;
        if (teile[t].empty()) {
            urteil.befund = Befund::Rest;
            urteil.soll = soll[t];
            return urteil;
        }
        const auto abweichung = vonRechts(soll[t], teile[t], nach);
        if (!abweichung) {
            continue;
        }
        uebernehmen(urteil, *abweichung);
        if (t >= teilwege.size()) {
            return urteil;
        }
        const std::vector<Wegschritt>& weg = teilwege[t].schritte;
        std::vector<const Wegschritt*> teilungen;
        for (const Wegschritt& schritt : weg) {
            if (schritt.art == Wegart::Teilen) {
                teilungen.push_back(&schritt);
            }
        }
        if (nach != zehnerBasis) {
            if (urteil.stelle <= teilungen.size()) {
                urteil.wegschritt = *teilungen[urteil.stelle - 1];
            }
            return urteil;
        }
        for (const Wegschritt& schritt : weg) {
            if (schritt.art == Wegart::Summe) {
                urteil.wegschritt = schritt;
            }
        }
        // Into base 10: an answer that misses one line of the table, or has it twice, differs
        // from the sum by exactly that line's value.
        const std::string getippt = verbunden(teile[t]);
        if (urteil.befund == Befund::Ziffer && normalisiert(getippt, zehnerBasis)) {
            const BaseGuard zehner(zehnerBasis);
            const std::string abstand = nichtKleiner(soll[t], getippt)
                                            ? differenz(soll[t], getippt)
                                            : differenz(getippt, soll[t]);
            for (const Wegschritt& schritt : weg) {
                if (schritt.art == Wegart::Stelle && schritt.zahlen.size() == 5 &&
                    schritt.zahlen[4] == abstand) {
                    urteil.befund = Befund::Stellenzeile;
                    urteil.wegschritt = schritt;
                    break;
                }
            }
        }
        return urteil;
    }
    return nurBefund(Befund::Richtig, nach);
}
