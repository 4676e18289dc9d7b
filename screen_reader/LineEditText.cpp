// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEditText.h"

#include "TextBoundary.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

void LineEditText::selection(int index, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (index == 0 && line()->hasSelectedText()) {
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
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
        const int start = clamped(startOffset);
        line()->setSelection(start, clamped(endOffset) - start);
    }
}

int LineEditText::cursorPosition() const {
    return line()->cursorPosition();
}

void LineEditText::setCursorPosition(int position) {
    line()->setCursorPosition(clamped(position));
}

QString LineEditText::text(int startOffset, int endOffset) const {
    const int start = clamped(startOffset);
    return line()->text().mid(start, std::max(0, clamped(endOffset) - start));
}

int LineEditText::characterCount() const {
    return static_cast<int>(line()->text().size());
}

namespace {

QString answer(const TextSpan& span, int* startOffset, int* endOffset) {
    *startOffset = span.start;
    *endOffset = span.end;
    return span.text;
}

} // namespace

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    return answer(
        textSpan(line()->text(), offset, boundaryType, Relative::before, line()->cursorPosition()),
        startOffset, endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const {
    return answer(
        textSpan(line()->text(), offset, boundaryType, Relative::at, line()->cursorPosition()),
        startOffset, endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    return answer(
        textSpan(line()->text(), offset, boundaryType, Relative::after, line()->cursorPosition()),
        startOffset, endOffset);
}

// Left-aligned text in the field's font, as the calculator's fields show it.
QRect LineEditText::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    const QFontMetrics metrics(line()->font());
    const QString text = line()->text();
    const QRect cursor = line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorLeft = metrics.horizontalAdvance(text.left(line()->cursorPosition()));
    const int left =
        cursor.center().x() - cursorLeft + metrics.horizontalAdvance(text.left(offset));
    const QRect character(left, cursor.top(), metrics.horizontalAdvance(text.at(offset)),
                          cursor.height());
    return QRect(line()->mapToGlobal(character.topLeft()), character.size());
}

int LineEditText::offsetAtPoint(const QPoint& point) const {
    const QPoint local = line()->mapFromGlobal(point);
    if (!line()->rect().contains(local) || characterCount() == 0) {
        return -1;
    }
    return std::min(line()->cursorPositionAt(local), characterCount() - 1);
}

void LineEditText::scrollToSubstring(int startIndex, int /*endIndex*/) {
    line()->setCursorPosition(clamped(startIndex));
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

void LineEditText::replaceText(int startOffset, int endOffset, const QString& text) {
    const int start = clamped(startOffset);
    line()->setSelection(start, std::max(0, clamped(endOffset) - start));
    line()->insert(text);
}

int LineEditText::clamped(int offset) const {
    return std::clamp(offset, 0, characterCount());
}
