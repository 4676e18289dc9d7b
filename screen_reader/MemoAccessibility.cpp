// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoAccessibility.h"

#include "TextBoundary.h"

#include "ZeilenMemo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextCursor>

#include <algorithm>

namespace {

// The memo's text as a screen reader gets it is the lines' spoken words: it reads a line by its
// offsets from that text, whatever the line it was handed. Caret, selection and places on the
// screen are the shown ones, carried over.
class MemoAccessibility : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit MemoAccessibility(ZeilenMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast moves the pointer to the second base class; returned as void*, a plain
            // "this" would point at the wrong part of the object.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The role is that of an editable text, so the state has to say that this one can only be
        // read and selected.
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // The value is the same spoken text the offsets count in; name, description and the rest
        // stay the widget's.
        if (kind == QAccessible::Value) {
            return content();
        }
        return QAccessibleWidget::text(kind);
    }

    // Text interface.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = memo()->gesprochenBei(cursor.selectionStart());
            *endOffset = memo()->gesprochenBei(cursor.selectionEnd());
            // Up to the last selected character's words, not the blank said before the next
            // one, as in the fields.
            const QString words = content();
            // With "2 mal 3" and the sign selected, an end of 6, where "3" starts, moves back to
            // 5, after "mal". The start bounds the loop, so a selection of blanks alone becomes
            // empty and the index stays valid.
            while (*endOffset > *startOffset && words.at(*endOffset - 1) == u' ') {
                --*endOffset;
            }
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
            // textCursor() returns a copy, so a change to it takes effect only once it is set
            // again.
            memo()->setTextCursor(cursor);
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            QTextCursor cursor = memo()->textCursor();
            cursor.setPosition(shown(startOffset));
            // The first call puts anchor and caret at the start, the second moves only the caret.
            // A reversed range therefore stays selected, with the caret at its front.
            cursor.setPosition(shown(endOffset), QTextCursor::KeepAnchor);
            memo()->setTextCursor(cursor);
        }
    }
    int cursorPosition() const override {
        return memo()->gesprochenBei(memo()->textCursor().position());
    }
    void setCursorPosition(int position) override {
        QTextCursor cursor = memo()->textCursor();
        // Moving without KeepAnchor takes the anchor along, so an existing selection is dropped.
        cursor.setPosition(shown(position));
        memo()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        const QString all = content();
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int end = std::clamp(endOffset, 0, static_cast<int>(all.size()));
        return all.mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(content().size()); }

    // The shown character the spoken one is said for.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const int place = shown(offset);
        const QString text = memo()->toPlainText();
        if (place >= text.size()) {
            return {};
        }
        // A separate cursor on the document measures the place without moving the memo's own
        // caret.
        QTextCursor cursor(memo()->document());
        cursor.setPosition(place);
        const QRect caret = memo()->cursorRect(cursor);
        const QFontMetrics metrics(memo()->font());
        const QRect character(caret.topLeft(),
                              QSize(metrics.horizontalAdvance(text.at(place)), caret.height()));
        // cursorRect answers in viewport coordinates, so the viewport, not the memo with its
        // frame, maps them to the screen.
        return {memo()->viewport()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(local) || characterCount() == 0) {
            return -1;
        }
        return memo()->gesprochenBei(memo()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        // The start is brought into view by moving the caret there, which also drops a selection.
        setCursorPosition(startIndex);
        memo()->ensureCursorVisible();
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return piece(offset, type, Relative::at, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return piece(offset, type, Relative::before, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return piece(offset, type, Relative::after, startOffset, endOffset);
    }

  private:
    // The cast holds because the factory below makes this interface for a ZeilenMemo only.
    ZeilenMemo* memo() const { return static_cast<ZeilenMemo*>(widget()); }
    QString content() const { return memo()->gesprochenerText(); }
    // Negative offsets count as the start of the text.
    int shown(int offset) const { return memo()->gezeigtBei(std::max(0, offset)); }

    // A shown character is said in words: "mal" for "·", "hoch 4" for "⁴". By character, a
    // screen reader gets those words whole, not their first letter, and the pauses and the
    // line's word each apart: where each shown character's words start, and within them where
    // words and pauses (blanks, commas) meet.
    QList<int> characterStarts(const QString& words) const {
        // The result is a rising list of boundaries, from 0 to the length; a character lies
        // between two neighbours. "2 mal 3" gives 0, 1, 2, 5, 6, 7: "2", a blank, "mal", a blank,
        // "3". Empty words give only 0.
        const auto length = static_cast<int>(words.size());
        const auto pause = [&words](int at) {
            const QChar c = words.at(at);
            return c == u' ' || c == u',' || c == QChar::LineFeed;
        };
        QList<int> starts{0};
        const int shownLength = static_cast<int>(memo()->toPlainText().size());
        QList<int> own;
        // The place after the last shown character is included. These starts part characters whose
        // words meet without a pause, such as the digits of "21".
        for (int shown = 0; shown <= shownLength; ++shown) {
            own.append(memo()->gesprochenBei(shown));
        }
        own.append(length);
        int next = 0; // the next own start at or after the place
        for (int at = 1; at < length; ++at) {
            // Both lists are walked forward once, so the own starts must not go backwards; several
            // shown places with the same spoken place are passed over together.
            while (next < own.size() && own.at(next) < at) {
                ++next;
            }
            const bool ownStart = next < own.size() && own.at(next) == at;
            // A line feed and each pause character stand alone.
            if (ownStart || pause(at) || pause(at - 1)) {
                // The loop begins at 1 and adds a place at most once, whichever conditions hold,
                // so no boundary is doubled and no character is empty.
                starts.append(at);
            }
        }
        // For empty words the length is the 0 already in the list.
        if (length > 0) {
            starts.append(length);
        }
        return starts;
    }

    QString piece(int offset, QAccessible::TextBoundaryType type, Relative where, int* startOffset,
                  int* endOffset) const {
        // Unlike in the fields, the piece is sought in the spoken words themselves, so offset,
        // caret and result are all spoken places and need no conversion. Only the character
        // boundary needs its own starts; words and lines are found in the text as it is.
        const QString words = content();
        const TextSpan span = type == QAccessible::CharBoundary
                                  ? textSpanBetween(words, characterStarts(words), offset, type,
                                                    where, cursorPosition())
                                  : textSpan(words, offset, type, where, cursorPosition());
        *startOffset = span.start;
        *endOffset = span.end;
        return span.text;
    }
};

QAccessibleInterface* memoAccessibility(const QString& /*className*/, QObject* object) {
    auto* memo = qobject_cast<ZeilenMemo*>(object);
    // Null leaves any other object to the remaining factories; the cast also accepts classes
    // derived from ZeilenMemo.
    return memo != nullptr ? new MemoAccessibility(memo) : nullptr;
}

} // namespace

void installMemoAccessibility() {
    // Qt asks the factory when a memo's interface is first wanted and then keeps the interface, so
    // this has to run before a memo is first queried.
    QAccessible::installFactory(memoAccessibility);
}
