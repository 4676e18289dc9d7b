// SPDX-License-Identifier: GPL-3.0-or-later
// The product and the quotient counted literally, one pass per unit of zahl2 or of the quotient:
// the reference the place-by-place counting must match, and its cost in the benchmark.
#pragma once

#include "counting.h"
#include "operations.h"

#include <cstddef>
#include <string>

inline std::string produktByRepeatedAddition(const std::string& zahl1, const std::string& zahl2) {
    const auto l1 = static_cast<std::ptrdiff_t>(zahl1.size());
    const auto l2 = static_cast<std::ptrdiff_t>(zahl2.size());
    const std::string m = nullen(l2) + zahl1;
    std::string acc = nullen(l1 + l2);
    std::string k = zahl2;
    while (k != "0") {
        acc = addieren(acc, m);
        erniedrigen(k, k.size());
        k = nullenweg(k);
    }
    return nullenweg(acc);
}

inline std::string quotientByRepeatedSubtraction(const std::string& zahl1,
                                                 const std::string& zahl2) {
    const auto l1 = static_cast<std::ptrdiff_t>(zahl1.size());
    const auto l2 = static_cast<std::ptrdiff_t>(zahl2.size());
    const std::string dv = nullen(l1 - l2) + zahl2;
    std::string r = zahl1;
    std::string q = nullen(l1);
    if (r.size() < dv.size()) {
        r = nullen(static_cast<std::ptrdiff_t>(dv.size() - r.size())) + r;
    }
    while (r >= dv) {
        erhoehen(q, zahl1.size());
        r = subtrahieren(r, nullenweg(dv));
    }
    q = nullenweg(q);
    r = nullenweg(r);
    return r == "0" ? q : q + restTrenner + r;
}
