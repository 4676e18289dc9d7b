// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_bytes.h"

#include <array>

namespace {

constexpr int longestText = 25;
// A byte from here on is followed by two more that give any UTF-16 unit, unpaired surrogates
// included.
constexpr std::uint8_t anyUnit = 0xf8;

// Digits twice, as they are what a user mostly types; then what a paste brings along: blanks and
// line breaks, signs, letters, Latin-1 and other characters, an emoji of two units, a joiner, a
// combining accent, digits of other scripts and a NUL.
const std::array<QString, 40>& characters() {
    static const std::array<QString, 40> table = {
        QStringLiteral("0"),      QStringLiteral("1"),      QStringLiteral("2"),
        QStringLiteral("3"),      QStringLiteral("4"),      QStringLiteral("5"),
        QStringLiteral("6"),      QStringLiteral("7"),      QStringLiteral("8"),
        QStringLiteral("9"),      QStringLiteral("0"),      QStringLiteral("1"),
        QStringLiteral("2"),      QStringLiteral("3"),      QStringLiteral("4"),
        QStringLiteral("5"),      QStringLiteral("6"),      QStringLiteral("7"),
        QStringLiteral("8"),      QStringLiteral("9"),      QStringLiteral(" "),
        QStringLiteral("+"),      QStringLiteral("-"),      QStringLiteral("."),
        QStringLiteral(","),      QStringLiteral("a"),      QStringLiteral("Z"),
        QStringLiteral("\n"),     QStringLiteral("\t"),     QStringLiteral("\r"),
        QStringLiteral("\u00e4"), QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"),
        QStringLiteral("\u200d"), QStringLiteral("\u0301"), QStringLiteral("\u00a0"),
        QStringLiteral("\uff11"), QStringLiteral("\u0663"), QString(QChar(u'\0')),
        QStringLiteral("x"),
    };
    return table;
}

} // namespace

QString FuzzBytes::text() {
    const int length = below(longestText + 1);
    QString text;
    for (int i = 0; i < length && !empty(); ++i) {
        const std::uint8_t choice = next();
        if (choice >= anyUnit) {
            const auto low = next();
            text.append(QChar(static_cast<char16_t>(low | next() << 8)));
        } else {
            text.append(characters()[choice % characters().size()]);
        }
    }
    return text;
}
