// SPDX-License-Identifier: GPL-3.0-or-later
// Any result text of up to 45 digits in a base, a quotient's "  Rest " and texts that are no
// result included, through everything that shows or speaks a result: its lines in every other
// base and its value in every base, each against GMP, and the Verlauf's lines for it with their
// spoken words; the written working with its parts as operands, against GMP; and what a screen
// reader reads of it, the result field, the bases and the working, piece by piece at every offset
// of the text, each piece within the text, holding its offset, next to the ones before and after
// it.
#include "gmp_check.h"

#include "Edit.h"
#include "Eintrag.h"
#include "MemoZeile.h"
#include "RechenwegMemo.h"
#include "ScreenReader.h"
#include "SpokenNumber.h"
#include "TextBoundary.h"
#include "ZeilenMemo.h"

#include "base_guard.h"
#include "conversion.h"
#include "counting.h"
#include "operation_result.h"
#include "operations.h"
#include "rechenweg.h"
#include "result_text.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t mostDigits = 45;
constexpr int basen = groessteBasis - kleinsteBasis + 1;
// How many offsets of one line of a long text are tried.
constexpr int window = 8;

QApplication* application = nullptr;
Edit* resultField = nullptr;
ZeilenMemo* basesMemo = nullptr;
TRechenwegMemo* workingMemo = nullptr;
std::string shownText;
int shownBase = 0;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "base %d, result \"%s\": %s\n", shownBase, shownText.c_str(), what);
        std::abort();
    }
}

QString latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Mostly digits of any base, the remainder's separator, now and then a blank, an "R" or any byte.
std::string resultText(const std::uint8_t* data, std::size_t size) {
    std::string text;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < size && digits < mostDigits; ++i) {
        const int choice = data[i] & 0x0f;
        if (choice < 10) {
            text += static_cast<char>('0' + choice);
            ++digits;
        } else if (choice == 10) {
            text += restTrenner;
        } else if (choice == 11) {
            text += ' ';
        } else if (choice == 12) {
            text += 'R';
        } else if (choice == 13) {
            text += static_cast<char>(data[i] >> 4 | 0x80);
        } else {
            text += static_cast<char>('0' + (data[i] >> 4) % 10);
            ++digits;
        }
    }
    return text;
}

bool isNumberOfBase(const std::string& part, int base) {
    if (part.empty() || (part.size() > 1 && part[0] == '0')) {
        return false;
    }
    for (const char c : part) {
        if (c < '0' || c >= '0' + base) {
            return false;
        }
    }
    return true;
}

// The parts of a result as the fuzzer reads it: one number, or a quotient and its remainder,
// each without leading zeros; nothing for any other text.
std::optional<std::vector<std::string>> parts(const std::string& text, int base) {
    const std::size_t rest = text.find(restTrenner);
    std::vector<std::string> found;
    if (rest == std::string::npos) {
        found = {text};
    } else {
        found = {text.substr(0, rest), text.substr(rest + restTrenner.size())};
    }
    for (const std::string& part : found) {
        if (!isNumberOfBase(part, base)) {
            return std::nullopt;
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& teile, int von, int nach) {
    std::string line;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        line += (i == 0 ? "" : restTrenner) + gmpConverted(teile[i], von, nach);
    }
    return line;
}

void checkConversions(const std::string& text, int base,
                      const std::optional<std::vector<std::string>>& teile) {
    const std::vector<std::string> lines = umrechnungen(text, base);
    require(stellenwert == base, "a conversion changed the base");
    if (!teile) {
        require(lines.empty() && ergebnisteile(text, base).empty(), "lines for no result");
        return;
    }
    require(ergebnisteile(text, base) == *teile, "the result's parts");
    std::vector<std::string> expected;
    for (int other = kleinsteBasis; other <= groessteBasis; ++other) {
        if (other != base) {
            expected.push_back("Basis " + std::to_string(other) + ": " +
                               joined(*teile, base, other));
        }
    }
    require(lines == expected, "a line in another base is not GMP's");
}

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

// Each line as shown and as spoken: every shown place has its place in the spoken words, which
// hold the shown digits in their order.
void checkSpokenLine(const MemoZeile& zeile) {
    require(zeile.stellen.size() == zeile.text.size() + 1 && zeile.stellen.front() == 0 &&
                zeile.stellen.back() == zeile.gesprochen.size(),
            "a line's places in its spoken words");
    for (qsizetype i = 1; i < zeile.stellen.size(); ++i) {
        require(zeile.stellen.at(i - 1) <= zeile.stellen.at(i), "spoken places go back");
    }
}

// Each run of more than four digits in groups from the right, of four digits in base 2 and of
// three in the others, as printed tables set long numbers.
QString grouped(const QString& value, int base) {
    const qsizetype size = base == 2 ? 4 : 3;
    QString shown;
    for (qsizetype i = 0; i < value.size();) {
        qsizetype end = i;
        while (end < value.size() && value.at(end).isDigit() == value.at(i).isDigit()) {
            ++end;
        }
        const QString run = value.mid(i, end - i);
        for (qsizetype k = 0; k < run.size(); ++k) {
            if (run.front().isDigit() && run.size() > 4 && k > 0 && (run.size() - k) % size == 0) {
                shown += QChar(gruppenTrenner);
            }
            shown += run.at(k);
        }
        i = end;
    }
    return shown;
}

void checkVerlaufLines(const std::string& text, int base,
                       const std::optional<std::vector<std::string>>& teile) {
    // Only a result becomes an entry: the window hands the Verlauf its value, never a text.
    if (!teile) {
        return;
    }
    const Eintrag eintrag{"1",
                          "1",
                          Rechenart::Summe,
                          base,
                          {teile->front(), teile->size() > 1 ? teile->back() : std::string()}};
    require(ergebnistext(eintrag.ergebnis) == text, "a result's parts do not give its text");
    const QList<MemoZeile> zeilen = basenZeilen(eintrag);
    for (int other = kleinsteBasis; other <= groessteBasis; ++other) {
        const std::string wert = wertInBasis(eintrag, other);
        require(wert == gmpConverted(teile->front(), base, other),
                "an entry's value in a base is not GMP's");
    }
    require(zeilen.size() == basen, "not a line for every base");
    for (int other = kleinsteBasis; other <= groessteBasis; ++other) {
        const MemoZeile& zeile = zeilen.at(other - kleinsteBasis);
        const QString head = QStringLiteral("Basis %1%2: ")
                                 .arg(other)
                                 .arg(other == base ? QStringLiteral(" (gerechnet)") : QString());
        require(zeile.text == head + grouped(latin1(joined(*teile, base, other)), other),
                "a Verlauf line is not GMP's, or not grouped for the eye");
        checkSpokenLine(zeile);
        require(digitsOf(zeile.gesprochen) == digitsOf(zeile.text),
                "a line's digits spoken otherwise than shown");
    }
    basesMemo->zeigen(zeilen);
}

void checkSpokenResult(const std::string& text, int base,
                       const std::optional<std::vector<std::string>>& teile) {
    const QString shown = latin1(text);
    // A command's outcome is a value: a result by its parts, anything else is no result here.
    if (!teile) {
        return;
    }
    const Ausgang ausgang{Ergebnis{teile->front(), teile->size() > 1 ? teile->back() : ""}, base};
    const QString spoken = spokenResult(QStringLiteral("Ergebnis"), ausgang);
    require(spoken.startsWith(QStringLiteral("Ergebnis")), "the spoken result is not named");
    if (base == 10 || !teile) {
        require(spoken.endsWith(shown), "a result or message not spoken as it is");
        return;
    }
    // Outside base 10 the base is named, and then the digits follow one by one.
    const QString named = QStringLiteral("Basis %1").arg(base);
    const qsizetype at = spoken.indexOf(named);
    require(at > 0, "the spoken result does not name its base");
    const QString digits = spoken.mid(at + named.size());
    require(digitsOf(digits) == digitsOf(shown), "spoken digits are not the result's");
    for (qsizetype i = 1; i < digits.size(); ++i) {
        require(!(digits.at(i - 1).isDigit() && digits.at(i).isDigit()),
                "digits of a base other than 10 spoken as a number");
    }
}

void checkWorking(const std::vector<std::string>& teile, int base, std::uint8_t choice) {
    const std::string& a = teile.front();
    // The remainder, or as the second number the first one's last few digits.
    std::string b = teile.size() > 1 ? teile.back() : a.substr(a.size() - 1 - choice % a.size());
    b = nullenweg(b);
    const char* disagreement = workingDisagreement(a, b, base);
    require(disagreement == nullptr, disagreement);
    const auto rechenart = static_cast<Rechenart>(choice % 4);
    const Ergebnis ergebnis = ergebnisVon(a, b, rechenart, base);
    if (rechenweg(a, b, rechenart, base, ergebnis).empty()) {
        workingMemo->zeigen(a, b, rechenart, base, {}); // a message: no working
        return;
    }
    workingMemo->zeigen(a, b, rechenart, base, ergebnis);
}

using Piece = std::function<TextSpan(int offset, QAccessible::TextBoundaryType, Relative)>;

constexpr std::array<QAccessible::TextBoundaryType, 6> boundaries = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// A screen reader's pieces of a text at one offset: each within the text and its text there;
// within the text, the piece at the offset holds it, and the pieces before and after it are its
// neighbours.
void checkPiecesAt(const QString& text, int offset, const Piece& piece) {
    const auto length = static_cast<int>(text.size());
    for (const QAccessible::TextBoundaryType boundary : boundaries) {
        std::array<TextSpan, 3> spans;
        for (const Relative where : {Relative::before, Relative::at, Relative::after}) {
            const TextSpan span = piece(offset, boundary, where);
            require((span.start == -1 && span.end == -1 && span.text.isEmpty()) ||
                        (0 <= span.start && span.start <= span.end && span.end <= length &&
                         span.text == text.mid(span.start, span.end - span.start)),
                    "a piece outside its text, or not its text");
            spans.at(static_cast<std::size_t>(where)) = span;
        }
        if (offset < 0 || offset >= length) {
            continue;
        }
        const TextSpan& before = spans[static_cast<std::size_t>(Relative::before)];
        const TextSpan& at = spans[static_cast<std::size_t>(Relative::at)];
        const TextSpan& after = spans[static_cast<std::size_t>(Relative::after)];
        if (boundary == QAccessible::NoBoundary) {
            require(at.start == 0 && at.end == length, "no boundary is not the whole text");
            continue;
        }
        require(at.start <= offset && offset < at.end, "the piece at an offset does not hold it");
        require((before.start == -1) == (at.start == 0), "a piece before the first, or none");
        require(before.start == -1 || before.end == at.start, "the piece before is no neighbour");
        require(at.end == length || after.start == at.end, "the piece after is no neighbour");
    }
}

void checkPieces(const QString& text, const std::vector<int>& offsets, const Piece& piece) {
    for (const int offset : offsets) {
        checkPiecesAt(text, offset, piece);
    }
}

std::vector<int> everyOffset(const QString& text) {
    std::vector<int> offsets;
    for (int offset = -2; offset <= text.size() + 1; ++offset) {
        offsets.push_back(offset);
    }
    return offsets;
}

// Of a long text, its ends, one line's first and last offsets and a run of offsets in that line:
// every answer looks at the whole text, and the longest working is thousands of characters.
std::vector<int> lineOffsets(const QString& text, std::uint8_t choice) {
    const auto length = static_cast<int>(text.size());
    std::vector<int> offsets = {-2, -1, 0, length, length + 1};
    const QStringList lines = text.split(u'\n');
    const qsizetype chosen = choice % lines.size();
    int start = 0;
    for (qsizetype i = 0; i < chosen; ++i) {
        start += static_cast<int>(lines.at(i).size()) + 1;
    }
    const int end = start + static_cast<int>(lines.at(chosen).size());
    offsets.push_back(start);
    offsets.push_back(end);
    const int from = start + (end - start) * (choice / 16) / 16;
    for (int offset = from; offset < std::min(end, from + window); ++offset) {
        offsets.push_back(offset);
    }
    return offsets;
}

// The pieces as the control's text interface answers them.
Piece pieceOf(QAccessibleTextInterface* text) {
    return [text](int offset, QAccessible::TextBoundaryType boundary, Relative where) {
        int start = -2;
        int end = -2;
        QString found;
        switch (where) {
        case Relative::before:
            found = text->textBeforeOffset(offset, boundary, &start, &end);
            break;
        case Relative::at:
            found = text->textAtOffset(offset, boundary, &start, &end);
            break;
        case Relative::after:
            found = text->textAfterOffset(offset, boundary, &start, &end);
            break;
        }
        return TextSpan{found, start, end};
    };
}

void checkInterface(QWidget* control, std::uint8_t choice, bool everyOne) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    require(accessible != nullptr && accessible->textInterface() != nullptr,
            "a text without a text interface");
    QAccessibleTextInterface* text = accessible->textInterface();
    const QString all = text->text(0, text->characterCount());
    require(all.size() == text->characterCount(), "the interface's text and its length");
    checkPieces(all, everyOne ? everyOffset(all) : lineOffsets(all, choice), pieceOf(text));
}

void checkBoundaries(const std::string& text, int base, std::uint8_t choice) {
    const QString shown = latin1(text);
    // A command's outcome is a value: a result by its parts; any other text as a message says it.
    const std::vector<std::string> teile = ergebnisteile(text, base);
    const QString spoken =
        teile.empty()
            ? QStringLiteral("Ergebnis, ") + shown
            : spokenResult(
                  QStringLiteral("Ergebnis"),
                  Ausgang{Ergebnis{teile.front(), teile.size() > 1 ? teile.back() : ""}, base});
    for (const QString& piecesOf : {shown, spoken}) {
        const int caret = choice % (piecesOf.size() + 1);
        checkPieces(
            piecesOf, everyOffset(piecesOf),
            [&piecesOf, caret](int offset, QAccessible::TextBoundaryType boundary, Relative where) {
                return textSpan(piecesOf, offset, boundary, where, caret);
            });
    }
    resultField->setText8(text);
    checkInterface(resultField, choice, true);
    checkInterface(basesMemo, choice, false);
    checkInterface(workingMemo, choice, false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    installScreenReaderInterfaces();
    resultField = new Edit;
    resultField->setReadOnly(true);
    basesMemo = new ZeilenMemo;
    workingMemo = new TRechenwegMemo;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int base = kleinsteBasis + data[0] % basen;
    const std::uint8_t choice = data[1];
    const std::string text = resultText(data + 2, size - 2);
    shownText = text;
    shownBase = base;
    stellenwert = base;
    const std::optional<std::vector<std::string>> teile = parts(text, base);

    checkConversions(text, base, teile);
    checkVerlaufLines(text, base, teile);
    checkSpokenResult(text, base, teile);
    if (teile) {
        checkWorking(*teile, base, choice);
    } else {
        basesMemo->zeigen({});
        workingMemo->leeren();
    }
    checkBoundaries(text, base, choice);
    return 0;
}
