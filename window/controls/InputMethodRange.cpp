// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputMethodRange.h"

#include <QLineEdit>

#include <algorithm>

// Works out what an input method event would replace, without changing the line. Positions count
// in the text with the selection already removed, so textAfter() and commitWithinText() need a
// range computed from the same event and an unchanged line.
InputMethodRange inputMethodRange(const QLineEdit& line, const QInputMethodEvent& event) {
    InputMethodRange range;
    range.caret = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    const auto size = static_cast<int>(line.text().size() - line.selectedText().size());
    range.from = std::clamp(range.caret + event.replacementStart(), 0, size);
    // With 5 characters, caret 1, start -3 and length 4, the range -2 to 2 becomes 0 to 2. The
    // lower bound keeps to from falling below from.
    range.to = std::clamp(range.caret + event.replacementStart() + event.replacementLength(),
                          range.from, size);
    range.sizeAfter =
        size - (range.to - range.from) + static_cast<int>(event.commitString().size());
    return range;
}

QString textAfter(const QLineEdit& line, const QInputMethodEvent& event,
                  const InputMethodRange& range) {
    QString text = line.text();
    if (line.hasSelectedText()) {
        text.remove(line.selectionStart(), line.selectedText().size());
    }
    return text.replace(range.from, range.to - range.from, event.commitString());
}

void commitWithinText(QInputMethodEvent& within, const QInputMethodEvent& event,
                      const InputMethodRange& range) {
    // The event counts its start from the caret, so from 0 at caret 1 is passed as -1.
    within.setCommitString(event.commitString(), range.from - range.caret, range.to - range.from);
}

bool changesText(const QInputMethodEvent& event) {
    return !event.commitString().isEmpty() || event.replacementLength() != 0;
}
