// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoundary.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Where the pieces of the text begin, the end of the text last: one pass over the text, which
// ends at its end.
QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const auto length = static_cast<int>(text.size());
    QList<int> starts{0};
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        for (int i = 0; i < length; ++i) {
            if (text.at(i) == QChar::LineFeed && i + 1 < length) {
                starts.append(i + 1);
            }
        }
    } else {
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary()) {
            // A word runs from its start to the next word's start, the blanks and marks after
            // it included, as a screen reader moving by word expects: it speaks the piece it
            // passed, and Qt's own pieces, the blanks apart, leave it nothing to say.
            const auto reasons = finder.boundaryReasons();
            if (type == QTextBoundaryFinder::Grapheme ||
                (type == QTextBoundaryFinder::Word &&
                 (reasons & QTextBoundaryFinder::StartOfItem)) ||
                (type == QTextBoundaryFinder::Sentence &&
                 (reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))) {
                starts.append(static_cast<int>(at));
            }
        }
    }
    starts.append(length);
    return starts;
}

TextSpan piece(const QString& text, const QList<int>& starts, qsizetype index) {
    if (index < 0 || index + 1 >= starts.size()) {
        return {};
    }
    const int start = starts.at(index);
    const int end = starts.at(index + 1);
    return {text.mid(start, end - start), start, end};
}

} // namespace

TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  Relative where, int caret) {
    if (boundary == QAccessible::NoBoundary) {
        const auto length = static_cast<int>(text.size());
        const int at = offset == -1 ? length : offset == -2 ? caret : offset;
        return where == Relative::at && !text.isEmpty() && at >= 0 && at <= length
                   ? TextSpan{text, 0, length}
                   : TextSpan{};
    }
    return textSpanBetween(text, pieceStarts(text, boundary), offset, boundary, where, caret);
}

TextSpan textSpanBetween(const QString& text, const QList<int>& starts, int offset,
                         QAccessible::TextBoundaryType boundary, Relative where, int caret) {
    const auto length = static_cast<int>(text.size());
    if (offset == -1) {
        offset = length;
    } else if (offset == -2) {
        offset = caret;
    }
    if (text.isEmpty() || offset < 0 || offset > length) {
        return {};
    }
    const bool isLine =
        boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    // After a final line feed the caret stands on a line of its own, still empty.
    const bool emptyLastLine = isLine && text.back() == QChar::LineFeed;
    if (offset == length) {
        if (where == Relative::after) {
            return {};
        }
        const qsizetype last = starts.size() - 2;
        // No character stands at the end, the last one before it.
        if (boundary == QAccessible::CharBoundary) {
            return where == Relative::at ? TextSpan{} : piece(text, starts, last);
        }
        if (emptyLastLine) {
            return where == Relative::at ? TextSpan{{}, length, length} : piece(text, starts, last);
        }
        // A word the caret stands at the end of is the one it is at, and as Qt has it the one
        // before the end too; the line before the end is the one before the caret's.
        return piece(text, starts, where == Relative::before && isLine ? last - 1 : last);
    }
    // The piece that holds the offset: the last one that starts at or before it.
    const auto index = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
    switch (where) {
    case Relative::before:
        return piece(text, starts, index - 1);
    case Relative::at:
        return piece(text, starts, index);
    case Relative::after:
        if (emptyLastLine && index + 2 == starts.size()) {
            return {{}, length, length};
        }
        return piece(text, starts, index + 1);
    }
    return {};
}
