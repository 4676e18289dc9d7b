// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckReason.h"

#include "counting.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

// The arithmetic's own rule, so that the reason names the character the check refused.
bool isDigitOf(char32_t code, int base) {
    // The bound is tested before the cast, which keeps only the low byte: without it U+0130 would
    // turn into 0x30 and pass as the digit 0.
    return code <= 0xFF && istZiffer(static_cast<unsigned char>(code), base);
}

QString codeName(char32_t code) {
    // Padded to at least four hex digits, so 7 gives U+0007, while a code of five digits such as
    // 0x1F600 keeps them all.
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

// A name for what shows as nothing, or as nothing but space; nothing for what can be shown.
QString invisibleName(char32_t code) {
    // These come before the categories, which would call a tab a mere Steuerzeichen with its code
    // and let U+2028 and U+2029, separators of their own categories, through as visible.
    switch (code) {
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return QStringLiteral("Zeilenumbruch");
    case U'\t':
        return QStringLiteral("Tabulator");
    case U' ':
        return QStringLiteral("Leerzeichen");
    case 0xA0:
        return QStringLiteral("geschütztes Leerzeichen");
    default:
        break;
    }
    switch (QChar::category(code)) {
    case QChar::Other_Control:
        return QStringLiteral("Steuerzeichen ") + codeName(code);
    case QChar::Separator_Space:
        return QStringLiteral("Leerzeichen ") + codeName(code);
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return QStringLiteral("unsichtbares Zeichen ") + codeName(code);
    default:
        return {};
    }
}

} // namespace

// The text must not be empty, since its first unit is read unchecked.
QString characterName(QStringView character) {
    // Decoded by hand: a surrogate without its partner keeps its own code.
    char32_t code = character[0].unicode();
    if (character[0].isHighSurrogate() && character.size() > 1 && character[1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(character[0], character[1]);
    }
    const QString name = invisibleName(code);
    return name.isEmpty() ? QStringLiteral("»%1«").arg(character) : name;
}

namespace {

// A character of several units is no digit even if it begins with one, such as a 1 with a
// combining accent.
bool isDigitOf(QStringView character, int base) {
    return character.size() == 1 && isDigitOf(character.front().unicode(), base);
}

} // namespace

QString checkReason(const QString& text, int base) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int place = 1;
    // In "1", CR, LF, "2" the 1 passes, then the boundary jumps from 1 to 3, and the line break is
    // reported as Zeichen 2.
    for (qsizetype end = characters.toNextBoundary(); end != -1;
         end = characters.toNextBoundary(), ++place) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        if (!isDigitOf(character, base)) {
            return QStringLiteral("Zeichen %1: %2 ist keine Ziffer zur Basis %3")
                .arg(place)
                .arg(characterName(character))
                .arg(base);
        }
        start = end;
    }
    return {};
}

QString baseReason(int lowest, int highest) {
    return QStringLiteral("Stellenwert: nur %1 bis %2").arg(lowest).arg(highest);
}

// The text's length is not compared with the limit here: the caller has already found it too long.
QString lengthReason(const QString& text, int limit) {
    const QString reason = QStringLiteral("Höchstens %1 Stellen").arg(limit);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end != -1;
         end = characters.toNextBoundary()) {
        // Boundaries are offsets in UTF-16 units, so their distance is what the character counts
        // in the field.
        if (end - start > 1) {
            return QStringLiteral("%1; %2 zählt als %3")
                .arg(reason, characterName(QStringView(text).sliced(start, end - start)))
                .arg(end - start);
        }
        start = end;
    }
    return reason;
}
