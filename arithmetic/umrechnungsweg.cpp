// SPDX-License-Identifier: GPL-3.0-or-later
#include "umrechnungsweg.h"

#include "base_guard.h"
#include "conversion.h"
#include "counting.h"

#include <cstddef>
#include <utility>

namespace {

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
        std::string gesamt = "0";
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            const std::size_t stelle = zahl.size() - 1 - i;
            const std::string ziffer(1, zahl[i]);
            const std::string wert = produkt(stellenwerte[stelle], ziffernwert(zahl[i]));
            gesamt = summe(gesamt, wert);
            schritte_.push_back(
                {Wegart::Stelle, {basis, hochzahl[stelle], stellenwerte[stelle], ziffer, wert}});
        }
        schritte_.push_back({Wegart::Summe, {gesamt}});
        return gesamt;
    }

    // The continued division of zahl, a number of base 10, by nach; gives zahl in base nach.
    std::string fortlaufendeDivision(const std::string& zahl, int nach) {
        const BaseGuard base(zehnerBasis);
        const std::string& basis = zaehlwert(nach);
        std::string reste; // from the first division to the last
        std::string teilbar = zahl;
        do {
            Ergebnis geteilt = teilen(teilbar, basis);
            // A remainder below a base of at most 10 is one digit, the same in base 10 and in
            // base nach.
            const std::string rest = geteilt.rest.empty() ? "0" : geteilt.rest;
            schritte_.push_back({Wegart::Teilen, {teilbar, basis, geteilt.zahl, rest}});
            reste += rest;
            teilbar = std::move(geteilt.zahl);
        } while (teilbar != "0");
        const std::string gelesen(reste.rbegin(), reste.rend());
        schritte_.push_back({Wegart::Ablesen, {gelesen}});
        return gelesen;
    }

    void aufgabe(Ergebnisteil teil, const std::string& zahl) {
        schritte_.push_back({Wegart::Aufgabe, {zahl}, teil});
    }

    void ergebnis(std::vector<std::string> teile) {
        schritte_.push_back({Wegart::Ergebnis, std::move(teile)});
    }

    std::vector<Wegschritt> fertig() { return std::move(schritte_); }

  private:
    const std::string& zaehlwert(int k) const { return gezaehlt_[static_cast<std::size_t>(k)]; }
    const std::string& ziffernwert(char ziffer) const {
        return gezaehlt_[static_cast<std::size_t>(static_cast<unsigned char>(ziffer) - '0')];
    }

    std::vector<std::string> gezaehlt_;
    std::vector<Wegschritt> schritte_;
};

} // namespace

std::vector<Wegschritt> umrechnungsweg(const Ergebnis& ergebnis, int von, int nach) {
    if (von < kleinsteBasis || von > groessteBasis || nach < kleinsteBasis ||
        nach > groessteBasis) {
        return {};
    }
    if (von == nach) {
        return {{Wegart::Hinweis, {}}};
    }
    std::vector<std::pair<Ergebnisteil, std::string>> teile;
    if (ergebnis.rest.empty()) {
        teile.emplace_back(Ergebnisteil::Zahl, ergebnis.zahl);
    } else {
        teile.emplace_back(Ergebnisteil::Quotient, ergebnis.zahl);
        teile.emplace_back(Ergebnisteil::Rest, ergebnis.rest);
    }
    Weg weg;
    std::vector<std::string> umgerechnet;
    for (const auto& [teil, zahl] : teile) {
        weg.aufgabe(teil, zahl);
        const std::string zehner = von == zehnerBasis ? zahl : weg.stellenwerttafel(zahl, von);
        umgerechnet.push_back(nach == zehnerBasis ? zehner
                                                  : weg.fortlaufendeDivision(zehner, nach));
    }
    weg.ergebnis(std::move(umgerechnet));
    return weg.fertig();
}
