// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_outcome.h"

#include "counting.h"
#include "operations.h"

namespace {

// An empty text or one of zeros alone gives "0", so the result is never empty; "007" gives "7".
std::string withoutLeadingZeros(const QString& text) {
    const qsizetype first = [&text] {
        qsizetype i = 0;
        while (i < text.size() && text.at(i) == u'0') {
            ++i;
        }
        return i;
    }();
    const QString digits = text.mid(first);
    return digits.isEmpty() ? std::string("0") : digits.toStdString();
}

// True for the empty text too, so an empty divisor counts as 0.
bool onlyZeros(const QString& text) {
    for (const QChar c : text) {
        if (c != u'0') {
            return false;
        }
    }
    return true;
}

// Needs both numbers without leading zeros: then the longer one is larger, and at equal length the
// order of characters is the order of values. "9" is less than "10" by length, though '9' sorts
// after '1'.
bool lessThan(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

} // namespace

bool digitsOfBase(const QString& text, int base) {
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() >= u'0' + base) {
            return false;
        }
    }
    return true;
}

CommandOutcome commandOutcome(const QString& zahl1, const QString& zahl2, int base,
                              Rechenart rechenart) {
    CommandOutcome outcome;
    const bool valid1 = digitsOfBase(zahl1, base);
    const bool valid2 = digitsOfBase(zahl2, base);
    if (!valid1 || !valid2) {
        outcome.zahl1 = zahl1;
        // This message leaves both marks unset, even if the first field holds a wrong character:
        // "x" divided by "00" marks nothing.
        outcome.zahl2 = zahl2;
        // A divisor of nothing but zeros is a division by 0 whatever the first field holds.
        if (rechenart == Rechenart::Quotient && onlyZeros(zahl2)) {
            outcome.ergebnis = QStringLiteral("Division durch 0!");
        } else {
            outcome.ergebnis = QStringLiteral("Eingabe unkorrekt");
            outcome.marked1 = !valid1;
            outcome.marked2 = !valid2;
        }
        return outcome;
    }
    outcome.passed = true;
    const std::string a = withoutLeadingZeros(zahl1);
    const std::string b = withoutLeadingZeros(zahl2);
    outcome.zahl1 = QString::fromStdString(a);
    outcome.zahl2 = QString::fromStdString(b);
    // The arithmetic calls take no base; it reaches them through this shared variable, which gets
    // the caller's value back afterwards.
    const int before = stellenwert;
    stellenwert = base;
    std::string ergebnis;
    switch (rechenart) {
    case Rechenart::Summe:
        ergebnis = summe(a, b);
        break;
    case Rechenart::Differenz:
        ergebnis = lessThan(a, b) ? std::string("Zahl 2 > Zahl 1") : differenz(a, b);
        break;
    case Rechenart::Produkt:
        ergebnis = produkt(a, b);
        break;
    case Rechenart::Quotient:
        // Comparing with "0" is enough, since b has lost its leading zeros: "000" and an empty
        // field both arrive as "0".
        ergebnis = b == "0" ? std::string("Division durch 0!") : ergebnistext(teilen(a, b));
        break;
    }
    stellenwert = before;
    // The messages above start with a letter, so the first character tells them from a number.
    outcome.isResult = ergebnis.front() >= '0' && ergebnis.front() <= '9';
    outcome.ergebnis = QString::fromStdString(ergebnis);
    return outcome;
}
