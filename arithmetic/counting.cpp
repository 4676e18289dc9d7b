// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting.h"

#include "vorbedingung.h"

#include <algorithm>

int stellenwert = 8;

namespace {

// The character one place past the highest digit; the check and the upward step compare with it.
unsigned char pastTheDigits() {
    VORBEDINGUNG(basisgueltig(stellenwert));
    return static_cast<unsigned char>('0' + stellenwert);
}

bool isDigit(char c) {
    return istZiffer(static_cast<unsigned char>(c), stellenwert);
}

} // namespace

bool istZiffer(unsigned char code, int basis) {
    return code >= '0' && code < '0' + basis;
}

bool basisgueltig(int basis) {
    return basis >= kleinsteBasis && basis <= groessteBasis;
}

bool zahlgueltig(const std::string& s) {
    VORBEDINGUNG(basisgueltig(stellenwert));
    // Unsigned codes, so that bytes above 127 fail like every other non-digit.
    return std::all_of(s.begin(), s.end(), [](char c) { return isDigit(c); });
}

bool normalisiert(const std::string& s, int basis) {
    return !s.empty() && (s.size() == 1 || s[0] != '0') &&
           std::all_of(s.begin(), s.end(),
                       [basis](char c) { return istZiffer(static_cast<unsigned char>(c), basis); });
}

std::string nullenweg(std::string s) {
    const std::size_t firstNonZero = s.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return "0"; // all zeros, or an emptied field: both read as zero
    }
    s.erase(0, firstNonZero);
    return s;
}

std::string nullen(std::ptrdiff_t n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), '0') : std::string();
}

std::size_t maximum(std::size_t a, std::size_t b) {
    return std::max(a, b);
}

namespace {

// The steps themselves, apart from their public wrappers, so that addieren and subtrahieren can
// pass the base and the string's storage along instead of reloading them for every unit.
void countUp(char* digits, std::size_t length, std::size_t p, char past) {
    for (;;) {
        // A carry past position 1 means the caller gave too few leading zeros.
        VORBEDINGUNG(p >= 1 && p <= length);
        char& digit = digits[p - 1];
        VORBEDINGUNG(isDigit(digit));
        if (++digit != past) {
            return;
        }
        digit = '0';
        --p;
    }
}

void countDown(char* digits, std::size_t length, std::size_t p, char highest) {
    for (;;) {
        // A borrow past position 1 means the value was smaller than what was taken away.
        VORBEDINGUNG(p >= 1 && p <= length);
        char& digit = digits[p - 1];
        VORBEDINGUNG(isDigit(digit));
        if (digit != '0') {
            --digit;
            return;
        }
        digit = highest;
        --p;
    }
}

} // namespace

void erhoehen(std::string& s, std::size_t p) {
    countUp(s.data(), s.size(), p, static_cast<char>(pastTheDigits()));
}

void erniedrigen(std::string& s, std::size_t p) {
    countDown(s.data(), s.size(), p, static_cast<char>(pastTheDigits() - 1));
}

// A product makes tens of thousands of unit steps, most of them at the same place one after
// the other. That place's digit is counted in a register and written back once, and only a carry
// (or borrow) goes through memory as the step at the place to its left: the same steps, without
// a round trip through memory for each.
std::string addieren(std::string a, const std::string& b) {
    VORBEDINGUNG(a.size() == b.size());
    const char past = static_cast<char>(pastTheDigits());
    char* const digits = a.data();
    for (std::size_t i = b.size(); i >= 1; --i) {
        VORBEDINGUNG(isDigit(b[i - 1]) && isDigit(digits[i - 1]));
        char digit = digits[i - 1];
        for (char d = b[i - 1]; d != '0'; --d) {
            if (++digit == past) {
                digit = '0';
                countUp(digits, a.size(), i - 1, past);
            }
        }
        digits[i - 1] = digit;
    }
    return a;
}

std::string subtrahieren(std::string a, const std::string& b) {
    VORBEDINGUNG(a.size() >= b.size());
    const std::size_t offset = a.size() - b.size();
    const char highest = static_cast<char>(pastTheDigits() - 1);
    char* const digits = a.data();
    for (std::size_t i = b.size(); i >= 1; --i) {
        const std::size_t p = offset + i;
        VORBEDINGUNG(isDigit(b[i - 1]) && isDigit(digits[p - 1]));
        char digit = digits[p - 1];
        for (char d = b[i - 1]; d != '0'; --d) {
            if (digit == '0') {
                digit = highest;
                countDown(digits, a.size(), p - 1, highest);
            } else {
                --digit;
            }
        }
        digits[p - 1] = digit;
    }
    return a;
}
