// SPDX-License-Identifier: GPL-3.0-or-later
#include "gmp_check.h"

#include "counting.h"
#include "operation_result.h"
#include "operations.h"
#include "rechenweg.h"

#include <cstdlib>
#include <vector>

namespace {

// The digits of a working's line, blanks and signs skipped.
std::string digitsIn(const std::string& line) {
    // Every character from 0 to 9 counts, so "= 1 2 0" gives "120", and a base named on the same
    // line would end up in the number too.
    std::string digits;
    for (const char c : line) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// Blanks go between digits only: "120" becomes "1 2 0", and an empty text stays empty.
std::string spaced(const std::string& zahl) {
    std::string s;
    for (std::size_t i = 0; i < zahl.size(); ++i) {
        s += (i == 0 ? "" : " ") + std::string(1, zahl[i]);
    }
    return s;
}

// The working's last line holds the result (its digits only), for every operation but the
// quotient, whose first line holds it.
bool workingGives(const std::string& a, const std::string& b, Rechenart rechenart, int base,
                  const std::string& ergebnis) {
    // Read before the working is built, so that a base left changed fails the comparison even
    // where the lines are right.
    const int before = stellenwert;
    const std::vector<Zeile> zeilen =
        rechenweg(a, b, rechenart, base, ergebnisVon(a, b, rechenart, base));
    return !zeilen.empty() && zeilen.back().art == Art::Ergebnis &&
           digitsIn(zeilen.back().text) == ergebnis && stellenwert == before;
}

// The destructor frees the four numbers on each early return of workingDisagreement. Copies are
// forbidden because two of them would clear the same GMP memory.
struct Numbers {
    mpz_t x, y, r, q;
    Numbers() { mpz_inits(x, y, r, q, nullptr); }
    ~Numbers() { mpz_clears(x, y, r, q, nullptr); }
    Numbers(const Numbers&) = delete;
    Numbers& operator=(const Numbers&) = delete;
};

} // namespace

std::string gmpText(const mpz_t value, int base) {
    // Given no buffer, GMP allocates the text itself, and the caller has to free it once it is
    // copied.
    char* digits = mpz_get_str(nullptr, base, value);
    std::string s(digits);
    std::free(digits);
    return s;
}

std::string gmpConverted(const std::string& zahl, int von, int nach) {
    mpz_t value;
    mpz_init_set_str(value, zahl.c_str(), von);
    std::string s = gmpText(value, nach);
    mpz_clear(value);
    return s;
}

const char* workingDisagreement(const std::string& a, const std::string& b, int base) {
    Numbers n;
    mpz_set_str(n.x, a.c_str(), base);
    mpz_set_str(n.y, b.c_str(), base);
    mpz_add(n.r, n.x, n.y);
    if (!workingGives(a, b, Rechenart::Summe, base, gmpText(n.r, base))) {
        return "sum's working";
    }
    // A negative difference would carry a minus sign, which digitsIn drops, so for x < y the
    // working must be empty instead.
    if (mpz_cmp(n.x, n.y) >= 0) {
        mpz_sub(n.r, n.x, n.y);
        if (!workingGives(a, b, Rechenart::Differenz, base, gmpText(n.r, base))) {
            return "difference's working";
        }
    } else if (!rechenweg(a, b, Rechenart::Differenz, base,
                          ergebnisVon(a, b, Rechenart::Differenz, base))
                    .empty()) {
        return "working of Zahl 2 > Zahl 1";
    }
    mpz_mul(n.r, n.x, n.y);
    if (!workingGives(a, b, Rechenart::Produkt, base, gmpText(n.r, base))) {
        return "product's working";
    }
    // This has to return before mpz_fdiv_qr, which stops the program on a zero divisor.
    if (mpz_sgn(n.y) == 0) {
        return rechenweg(a, b, Rechenart::Quotient, base, {"0"}).empty()
                   ? nullptr
                   : "working of a division by 0";
    }
    mpz_fdiv_qr(n.q, n.r, n.x, n.y);
    // In base 10, 17 by 5 starts as " 1 7 : 5 = 3", then restTrenner and "2". The leading blank is
    // the column that substr(1) removes below when there are no steps.
    std::string head = " " + spaced(a) + " : " + spaced(b) + " = " + spaced(gmpText(n.q, base));
    if (mpz_sgn(n.r) != 0) {
        head += restTrenner + spaced(gmpText(n.r, base));
    }
    head += inBasis(base);
    const int before = stellenwert;
    const std::vector<Zeile> zeilen =
        rechenweg(a, b, Rechenart::Quotient, base, ergebnisVon(a, b, Rechenart::Quotient, base));
    // A first number smaller than the divisor has no steps and so no Rest line; its working
    // has no column at the left edge for the steps' signs either.
    const bool schritte = mpz_cmp(n.x, n.y) >= 0;
    // The size is tested first, which makes front() here and the last but one line below valid to
    // read.
    if (zeilen.size() < (schritte ? 5u : 2u) || zeilen.front().art != Art::Aufgabe ||
        zeilen.front().text != (schritte ? head : head.substr(1)) || stellenwert != before) {
        return "quotient's working";
    }
    // A division that comes out even still needs its Rest line, with the digit 0.
    if (schritte && (zeilen[zeilen.size() - 2].art != Art::Rest ||
                     digitsIn(zeilen[zeilen.size() - 2].text) != gmpText(n.r, base))) {
        return "quotient's remainder in its working";
    }
    // The Probe gives the first number again.
    const std::string& probe = zeilen.back().text;
    // For 17 by 5 the last line must end in "= 1 7". The length is compared first, as the
    // subtraction would otherwise wrap round.
    const std::string gibt = "= " + spaced(a);
    if (zeilen.back().art != Art::Probe || probe.size() < gibt.size() ||
        probe.compare(probe.size() - gibt.size(), gibt.size(), gibt) != 0) {
        return "quotient's Probe";
    }
    return nullptr;
}
