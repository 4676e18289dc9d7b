// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoAccessibility.h"

#include "ZeilenMemo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace {

class MemoAccessibility : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit MemoAccessibility(ZeilenMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return memo()->toPlainText();
        }
        return QAccessibleWidget::text(kind);
    }

    // Text interface.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            QTextCursor cursor = memo()->textCursor();
            cursor.clearSelection();
            memo()->setTextCursor(cursor);
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            QTextCursor cursor = memo()->textCursor();
            cursor.setPosition(clamped(startOffset));
            cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
            memo()->setTextCursor(cursor);
        }
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(clamped(position));
        memo()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        const int start = clamped(startOffset);
        return content().mid(start, std::max(0, clamped(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(content().size()); }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        QTextCursor cursor(memo()->document());
        cursor.setPosition(offset);
        const QRect caret = memo()->cursorRect(cursor);
        const QFontMetrics metrics(memo()->font());
        const QRect character(
            caret.topLeft(),
            QSize(metrics.horizontalAdvance(content().at(offset)), caret.height()));
        return {memo()->viewport()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(local) || characterCount() == 0) {
            return -1;
        }
        return memo()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        setCursorPosition(startIndex);
        memo()->ensureCursorVisible();
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Boundaries, worked out on the text without a layout, so none can keep a screen reader
    // waiting; an offset outside the text gets -1, -1.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return piece(offset, type, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        int start = -1;
        int end = -1;
        piece(offset, type, &start, &end);
        if (start <= 0) {
            return none(startOffset, endOffset);
        }
        return piece(start - 1, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        int start = -1;
        int end = -1;
        piece(offset, type, &start, &end);
        if (start < 0 || end >= characterCount()) {
            return none(startOffset, endOffset);
        }
        return piece(end, type, startOffset, endOffset);
    }

  private:
    ZeilenMemo* memo() const { return static_cast<ZeilenMemo*>(widget()); }
    QString content() const { return memo()->toPlainText(); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    static QString none(int* startOffset, int* endOffset) {
        *startOffset = *endOffset = -1;
        return {};
    }

    QString piece(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                  int* endOffset) const {
        const QString all = content();
        const int count = static_cast<int>(all.size());
        if (offset < 0 || offset > count || count == 0) {
            return none(startOffset, endOffset);
        }
        switch (type) {
        case QAccessible::CharBoundary:
            if (offset == count) {
                return none(startOffset, endOffset);
            }
            *startOffset = offset;
            *endOffset = offset + 1;
            return all.mid(offset, 1);
        case QAccessible::WordBoundary: {
            // A run of characters that are all blanks or all not.
            const int at = std::min(offset, count - 1);
            const bool blank = all.at(at).isSpace();
            int start = at;
            int end = at + 1;
            while (start > 0 && all.at(start - 1).isSpace() == blank) {
                --start;
            }
            while (end < count && all.at(end).isSpace() == blank) {
                ++end;
            }
            *startOffset = start;
            *endOffset = end;
            return all.mid(start, end - start);
        }
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary: {
            // One line for each base: wrapped or not, it is read as one, in its spoken words.
            const auto [start, end] = memo()->zeileBei(offset);
            *startOffset = start;
            *endOffset = end;
            return memo()->gesprocheneZeile(offset);
        }
        case QAccessible::NoBoundary:
            break;
        }
        *startOffset = 0;
        *endOffset = count;
        return all;
    }
};

QAccessibleInterface* memoAccessibility(const QString& /*className*/, QObject* object) {
    auto* memo = qobject_cast<ZeilenMemo*>(object);
    return memo != nullptr ? new MemoAccessibility(memo) : nullptr;
}

} // namespace

void installMemoAccessibility() {
    QAccessible::installFactory(memoAccessibility);
}
