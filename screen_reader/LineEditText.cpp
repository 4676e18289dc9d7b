// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEditText.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

// The default says the text as shown, so spoken and shown places are equal. A field that says its
// digits one by one overrides this, and the offsets below follow, since they are carried over
// through this call. The words are built from the field's current text each time, so no mapping
// outlives an edit.
MemoZeile LineEditText::spoken() const {
    return ZeilenBau().gleich(line()->text()).zeile();
}

void LineEditText::selection(int index, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (index == 0 && line()->hasSelectedText()) {
        const MemoZeile zeile = spoken();
        // Kept as a shown place for the check of the last selected character below; a selection
        // holds at least one character, so end - 1 is a valid index.
        const int end = line()->selectionEnd();
        *startOffset = spokenAt(line()->selectionStart());
        *endOffset = spokenAt(end);
        // Up to the last selected character's words, not the blank said before the next digit.
        while (*endOffset > *startOffset && zeile.gesprochen.at(*endOffset - 1) == u' ' &&
               zeile.text.at(end - 1) != u' ') {
            // If "1010" is said as "1 0 1 0", selecting the first two digits gives a spoken end of
            // 4 with a blank before it; the last selected character is "0", so the end drops to 3.
            // A blank that is itself selected is kept.
            --*endOffset;
        }
    }
}

int LineEditText::selectionCount() const {
    return line()->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int index) {
    if (index == 0) {
        line()->deselect();
    }
}

void LineEditText::setSelection(int index, int startOffset, int endOffset) {
    if (index == 0) {
        const int start = shownAt(startOffset);
        // QLineEdit takes a start and a length, so both ends are carried over before subtracting:
        // a spoken length can differ from the shown one. An end before the start gives a negative
        // length, which selects backwards.
        line()->setSelection(start, shownAt(endOffset) - start);
    }
}

int LineEditText::cursorPosition() const {
    return spokenAt(line()->cursorPosition());
}

void LineEditText::setCursorPosition(int position) {
    line()->setCursorPosition(shownAt(position));
}

QString LineEditText::text(int startOffset, int endOffset) const {
    const QString words = spoken().gesprochen;
    const auto length = static_cast<int>(words.size());
    const int start = std::clamp(startOffset, 0, length);
    // QString::mid reads a length of -1 as "up to the end", so a reversed range is cut to 0:
    // text(4, 3) of five characters is empty, not the last character.
    return words.mid(start, std::max(0, std::clamp(endOffset, 0, length) - start));
}

QString LineEditText::shownText(int startOffset, int endOffset) const {
    const int start = shownAt(startOffset);
    return line()->text().mid(start, std::max(0, shownAt(endOffset) - start));
}

int LineEditText::characterCount() const {
    return static_cast<int>(spoken().gesprochen.size());
}

// The piece is found in the shown text, where the field's own words and characters are, and
// handed over in the spoken words: a word of digits with its blanks, a character without the
// blank said after it.
QString LineEditText::piece(int offset, QAccessible::TextBoundaryType boundaryType, Relative where,
                            int* startOffset, int* endOffset) const {
    const MemoZeile zeile = spoken();
    int shownOffset = offset;
    // Negative offsets are QAccessible's special values (-1 the end, -2 the caret) and must reach
    // textSpan unconverted. So does an offset past the end, which a conversion could turn into a
    // valid place.
    if (offset >= 0) {
        shownOffset =
            offset > static_cast<int>(zeile.gesprochen.size()) ? offset : gezeigtBei(zeile, offset);
    }
    const TextSpan span =
        textSpan(zeile.text, shownOffset, boundaryType, where, line()->cursorPosition());
    if (span.start < 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = gesprochenBei(zeile, span.start);
    *endOffset = boundaryType == QAccessible::CharBoundary
                     ? std::min(*startOffset + static_cast<int>(span.text.size()),
                                gesprochenBei(zeile, span.end))
                     : gesprochenBei(zeile, span.end);
    // By character, with "10" said as "1 0", the first digit spans shown 0 to 1, spoken 0 to 2;
    // its length of 1 holds the end to 1 and leaves the blank out.
    return zeile.gesprochen.mid(*startOffset, *endOffset - *startOffset);
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    return piece(offset, boundaryType, Relative::before, startOffset, endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const {
    return piece(offset, boundaryType, Relative::at, startOffset, endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    return piece(offset, boundaryType, Relative::after, startOffset, endOffset);
}

// Left-aligned text in the field's font, as the calculator's fields show it; a spoken place is
// on the shown character it is said for.
QRect LineEditText::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const int place = gezeigtBei(spoken(), offset);
    const QString text = line()->text();
    // The place is not clamped here, and one at the end of the text has no character to measure.
    if (place >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(line()->font());
    const QRect cursor = line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorLeft = metrics.horizontalAdvance(text.left(line()->cursorPosition()));
    // The caret's middle less the width of the text before it is where the text starts, scrolling
    // included. With the caret at 50, 30 wide before it and 10 before the place, the character
    // starts at 30.
    const int left = cursor.center().x() - cursorLeft + metrics.horizontalAdvance(text.left(place));
    const QRect character(left, cursor.top(), metrics.horizontalAdvance(text.at(place)),
                          cursor.height());
    return QRect(line()->mapToGlobal(character.topLeft()), character.size());
}

int LineEditText::offsetAtPoint(const QPoint& point) const {
    const QPoint local = line()->mapFromGlobal(point);
    if (!line()->rect().contains(local) || line()->text().isEmpty()) {
        return -1;
    }
    const auto last = static_cast<int>(line()->text().size()) - 1;
    // A point right of the text gives the place after the last character; the minimum turns it
    // into the last character itself, 1 in "21".
    return spokenAt(std::min(line()->cursorPositionAt(local), last));
}

void LineEditText::scrollToSubstring(int startIndex, int /*endIndex*/) {
    line()->setCursorPosition(shownAt(startIndex));
}

// One run without attributes over the whole text, whatever the offset asked about.
QString LineEditText::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditText::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void LineEditText::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

int LineEditText::clamped(int offset) const {
    // The upper bound is the size, not the last index, because the caret may stand after the last
    // character.
    return std::clamp(offset, 0, static_cast<int>(line()->text().size()));
}

int LineEditText::shownAt(int offset) const {
    return clamped(gezeigtNach(spoken(), offset));
}

int LineEditText::spokenAt(int shown) const {
    // Clamped before the lookup, while shownAt clamps after it: in both it is the shown place that
    // is held within the text.
    return gesprochenBei(spoken(), clamped(shown));
}
