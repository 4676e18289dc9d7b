// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a base and two operand texts, through the check, the removal of leading
// zeros and all four operations, each result compared with GMP; the first operand is also converted
// into a second base taken from the same byte as the first, and the way of that conversion written
// out. Each operation's written working is built as well, and its result must be the operation's;
// texts that are no normalised operands get none. Any disagreement aborts.
#include "gmp_check.h"

#include "conversion.h"
#include "counting.h"
#include "operation_result.h"
#include "operations.h"
#include "rechenweg.h"
#include "umrechnungsweg.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t fieldLimit = 20;
constexpr int basen = groessteBasis - kleinsteBasis + 1; // how many bases one byte chooses from

void require(bool holds, const char* what, const std::string& zahl1, const std::string& zahl2) {
    if (!holds) {
        std::fprintf(stderr, "base %d, \"%s\", \"%s\": %s\n", stellenwert, zahl1.c_str(),
                     zahl2.c_str(), what);
        std::abort();
    }
}

bool digitsOfBase(const std::string& s, int base) {
    for (const char c : s) {
        const auto code = static_cast<unsigned char>(c);
        if (code < '0' || code >= '0' + base) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int base = kleinsteBasis + data[0] % basen;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t split = data[1] % (rest.size() + 1);
    const std::string zahl1 = rest.substr(0, split).substr(0, fieldLimit);
    const std::string zahl2 = rest.substr(split).substr(0, fieldLimit);
    stellenwert = base;

    const bool valid = zahlgueltig(zahl1) && zahlgueltig(zahl2);
    require(valid == (digitsOfBase(zahl1, base) && digitsOfBase(zahl2, base)), "check", zahl1,
            zahl2);
    const std::string a = valid ? nullenweg(zahl1) : std::string();
    const std::string b = valid ? nullenweg(zahl2) : std::string();
    if (!valid || a != zahl1 || b != zahl2) {
        // Not the normalised operands a command passes: no working.
        for (const Rechenart r :
             {Rechenart::Summe, Rechenart::Differenz, Rechenart::Produkt, Rechenart::Quotient}) {
            require(rechenweg(zahl1, zahl2, r, base, ergebnisVon(zahl1, zahl2, r, base)).empty() &&
                        stellenwert == base,
                    "working of no operands", zahl1, zahl2);
        }
    }
    if (!valid) {
        return 0;
    }

    mpz_t x, y, r, q;
    mpz_inits(x, y, r, q, nullptr);
    mpz_set_str(x, a.c_str(), base);
    mpz_set_str(y, b.c_str(), base);
    require(gmpText(x, base) == a && gmpText(y, base) == b, "leading zeros", zahl1, zahl2);
    const int target = kleinsteBasis + data[0] / basen % basen;
    require(umrechnen(a, base, target) == gmpText(x, target) && stellenwert == base, "conversion",
            zahl1, zahl2);
    // The way of that conversion ends with the result in its target base.
    const std::vector<Wegschritt> weg = umrechnungsweg({a}, base, target);
    require(!weg.empty() && stellenwert == base &&
                (target == base
                     ? weg.back().art == Wegart::Hinweis
                     : weg.back().art == Wegart::Ergebnis &&
                           weg.back().zahlen == std::vector<std::string>{gmpText(x, target)}),
            "way of the conversion", zahl1, zahl2);

    mpz_add(r, x, y);
    require(summe(a, b) == gmpText(r, base), "sum", zahl1, zahl2);
    if (mpz_cmp(x, y) >= 0) {
        mpz_sub(r, x, y);
        require(differenz(a, b) == gmpText(r, base), "difference", zahl1, zahl2);
    }
    mpz_mul(r, x, y);
    require(produkt(a, b) == gmpText(r, base), "product", zahl1, zahl2);
    if (mpz_sgn(y) != 0) {
        mpz_fdiv_qr(q, r, x, y);
        std::string expected = gmpText(q, base);
        if (mpz_sgn(r) != 0) {
            expected += restTrenner + gmpText(r, base);
        }
        require(ergebnistext(teilen(a, b)) == expected, "quotient", zahl1, zahl2);
    }
    mpz_clears(x, y, r, q, nullptr);
    const char* working = workingDisagreement(a, b, base);
    require(working == nullptr, working, zahl1, zahl2);
    return 0;
}
