// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a learner's answer against GMP: operands of 1 to 20 digits in any base, under all
// four operations, and the conversion of a result into any other base. The right answer, with
// leading zeros and blanks, is always "Richtig"; an answer of another value never is, and the
// place named is the first one where it differs from GMP's result, counted as the working goes
// (from the units; a quotient from its highest place, then its remainder). A character that is
// no digit is named at its own place before any digit.
#include "gmp_check.h"

#include "counting.h"
#include "pruefen.h"

#include <gmp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::string shown;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", shown.c_str(), what);
        std::abort();
    }
}

// A normalised number of 1 to most digits of the base.
std::string zahl(Bytes& bytes, int base, std::size_t most) {
    const std::size_t length = 1 + bytes.next() % most;
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) {
        digits += static_cast<char>('0' + bytes.next() % base);
    }
    return nullenweg(digits);
}

class Gmp {
  public:
    Gmp() { mpz_init(value_); }
    explicit Gmp(const std::string& digits, int base) {
        mpz_init_set_str(value_, digits.c_str(), base);
    }
    ~Gmp() { mpz_clear(value_); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;
    mpz_t& operator*() { return value_; }

  private:
    mpz_t value_;
};

// Where the answer's digits first differ from the right ones, counted from the units; 0 when
// they agree.
std::size_t ersteVonRechts(const std::string& soll, const std::string& antwort) {
    for (std::size_t p = 1; p <= std::max(soll.size(), antwort.size()); ++p) {
        const char s = p <= soll.size() ? soll[soll.size() - p] : '\0';
        const char a = p <= antwort.size() ? antwort[antwort.size() - p] : '\0';
        if (s != a) {
            return p;
        }
    }
    return 0;
}

// The same from the highest place.
std::size_t ersteVonLinks(const std::string& soll, const std::string& antwort) {
    for (std::size_t p = std::max(soll.size(), antwort.size()); p > 0; --p) {
        const char s = p <= soll.size() ? soll[soll.size() - p] : '\0';
        const char a = p <= antwort.size() ? antwort[antwort.size() - p] : '\0';
        if (s != a) {
            return p;
        }
    }
    return 0;
}

// A right answer as a learner may type it: leading zeros, blanks around, and a blank between
// every two digits as the working writes them.
std::string getippt(const std::string& digits, Bytes& bytes) {
    const std::uint8_t form = bytes.next();
    const std::string mitNullen = std::string(form & 3, '0') + digits;
    std::string text((form >> 2) & 1, ' ');
    for (std::size_t i = 0; i < mitNullen.size(); ++i) {
        text += mitNullen[i];
        if ((form >> 3) & 1 && i + 1 < mitNullen.size()) {
            text += ' ';
        }
    }
    return text + std::string((form >> 4) & 1, ' ');
}

// Another number near the right one: one digit changed, one added or dropped, or any digits.
std::string falsch(const std::string& digits, Bytes& bytes, int base) {
    const std::uint8_t choice = bytes.next();
    std::string other = digits;
    const std::size_t at = bytes.next() % digits.size();
    switch (choice % 5) {
    case 0:
    case 1:
        other[at] =
            static_cast<char>('0' + (other[at] - '0' + 1 + bytes.next() % (base - 1)) % base);
        break;
    case 2:
        other.insert(at, 1, static_cast<char>('0' + bytes.next() % base));
        break;
    case 3:
        other.erase(at, 1);
        break;
    default:
        other = zahl(bytes, base, 45);
        break;
    }
    return nullenweg(other);
}

void rechnungPruefen(Bytes& bytes) {
    const int base = kleinsteBasis + bytes.next() % (groessteBasis - kleinsteBasis + 1);
    const auto art = static_cast<Rechenart>(bytes.next() % 4);
    std::string a = zahl(bytes, base, 20);
    std::string b = zahl(bytes, base, 20);
    Gmp x(a, base);
    Gmp y(b, base);
    if ((art == Rechenart::Differenz && mpz_cmp(*x, *y) < 0)) {
        mpz_swap(*x, *y);
        std::swap(a, b);
    }
    if (art == Rechenart::Quotient && mpz_sgn(*y) == 0) {
        return;
    }
    Gmp q;
    Gmp r;
    switch (art) {
    case Rechenart::Summe:
        mpz_add(*q, *x, *y);
        break;
    case Rechenart::Differenz:
        mpz_sub(*q, *x, *y);
        break;
    case Rechenart::Produkt:
        mpz_mul(*q, *x, *y);
        break;
    case Rechenart::Quotient:
        mpz_tdiv_qr(*q, *r, *x, *y);
        break;
    }
    const std::string zahl_ = gmpText(*q, base);
    const std::string rest = mpz_sgn(*r) == 0 ? std::string() : gmpText(*r, base);
    const Pruefrechnung rechnung{a, b, art, base, {zahl_, rest}};
    const int before = stellenwert;
    shown = "base " + std::to_string(base) + " " + a + " op" +
            std::to_string(static_cast<int>(art)) + " " + b;

    const bool quotient = art == Rechenart::Quotient;
    const std::string restText =
        quotient && (!rest.empty() || bytes.next() % 2)
            ? "Rest" + std::string(bytes.next() % 3, ' ') + (rest.empty() ? "0" : rest)
            : std::string();
    const std::string richtig =
        getippt(zahl_, bytes) + std::string(bytes.next() % 3, ' ') + restText;
    const Urteil richtigesUrteil = pruefen(rechnung, richtig);
    if (!richtigesUrteil.richtig()) {
        shown += ", answer \"" + richtig + "\", verdict " +
                 std::to_string(static_cast<int>(richtigesUrteil.befund)) + " at " +
                 std::to_string(richtigesUrteil.stelle);
    }
    require(richtigesUrteil.richtig(), "a right answer not right");

    // Another value: wrong in the number, or of a quotient in its remainder.
    const bool imRest = quotient && bytes.next() % 3 == 0;
    const std::string andereZahl = imRest ? zahl_ : falsch(zahl_, bytes, base);
    const std::string andererRest =
        imRest ? falsch(rest.empty() ? "0" : rest, bytes, base) : (rest.empty() ? "0" : rest);
    const std::string antwort = andereZahl + (quotient ? " Rest " + andererRest : std::string());
    const Urteil urteil = pruefen(rechnung, antwort);
    shown += ", answer " + antwort;
    require(stellenwert == before, "the check changed the base");
    if (andereZahl == zahl_ && (!quotient || andererRest == (rest.empty() ? "0" : rest))) {
        require(urteil.richtig(), "the same value not right");
        return;
    }
    require(!urteil.richtig(), "a wrong answer right");
    if (andereZahl.size() > hoechstensStellen || andererRest.size() > hoechstensStellen) {
        require(urteil.befund == Befund::ZuLang, "a number too long not refused");
        return;
    }
    if (andereZahl != zahl_) {
        const std::size_t stelle =
            quotient ? ersteVonLinks(zahl_, andereZahl) : ersteVonRechts(zahl_, andereZahl);
        require(urteil.teil == (quotient ? Pruefteil::Quotient : Pruefteil::Zahl),
                "not the number named");
        require(urteil.stelle == stelle, "not the first wrong place named");
        require(urteil.zeile.has_value() || urteil.befund == Befund::ZuViel,
                "no place in the working");
    } else {
        require(urteil.teil == Pruefteil::Rest, "not the remainder named");
    }

    // A character that is no digit, among right digits, is named at its place.
    std::string mitZeichen = zahl_;
    const std::size_t at = bytes.next() % (mitZeichen.size() + 1);
    const char fremd = "x R:.,-+"[bytes.next() % 8];
    if (fremd != ' ' && (fremd != 'R' || !quotient)) {
        mitZeichen.insert(at, 1, fremd);
        const Urteil zeichen = pruefen(
            rechnung, mitZeichen + (quotient ? " Rest " + (rest.empty() ? "0" : rest) : ""));
        if (mitZeichen.size() > hoechstensStellen) {
            require(zeichen.befund == Befund::ZuLang, "a number too long not refused");
            return;
        }
        require(zeichen.befund == Befund::KeineZiffer, "a non-digit not named");
        require(zeichen.stelle == mitZeichen.size() - at || at == 0,
                "a non-digit at another place");
    }
}

void umrechnungPruefen(Bytes& bytes) {
    const int von = kleinsteBasis + bytes.next() % (groessteBasis - kleinsteBasis + 1);
    const int nach = kleinsteBasis + bytes.next() % (groessteBasis - kleinsteBasis + 1);
    const std::string zahl_ = zahl(bytes, von, 40);
    const std::string soll = gmpConverted(zahl_, von, nach);
    shown = "conversion of " + zahl_ + " from base " + std::to_string(von) + " into " +
            std::to_string(nach);
    require(umrechnungPruefen(Ergebnis{zahl_, ""}, von, nach, getippt(soll, bytes)).richtig(),
            "a right conversion not right");
    const std::string anders = falsch(soll, bytes, nach);
    const Urteil urteil = umrechnungPruefen(Ergebnis{zahl_, ""}, von, nach, anders);
    shown += ", answer " + anders;
    require(urteil.richtig() == (anders == soll), "a wrong conversion right, or a right one wrong");
    if (anders != soll) {
        require(urteil.stelle == ersteVonRechts(soll, anders), "not the first wrong digit named");
        require(nach == 10 || von == nach || urteil.stelle > soll.size() ||
                    urteil.wegschritt.has_value(),
                "no division step named");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    if (bytes.next() % 4 == 0) {
        umrechnungPruefen(bytes);
    } else {
        rechnungPruefen(bytes);
    }
    return 0;
}
