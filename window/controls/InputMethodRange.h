// SPDX-License-Identifier: GPL-3.0-or-later
// What an input method's text replaces in a line of text. The text goes in at the caret, in
// place of the selection, and in place of the range the input method names around the caret.
// Qt takes a range that reaches past either end of the text as if it lay within: it pads the
// text with blanks up to a range that starts past the end, and removes what follows the start
// for one that starts before it. Only the part of the range within the text is replaced here.
#pragma once

#include <QInputMethodEvent>

class QLineEdit;

struct InputMethodRange {
    int caret = 0; // where the text goes in once the selection is gone
    int from = 0;  // what it replaces of the text without the selection
    int to = 0;
    int sizeAfter = 0; // the length of the text afterwards
};

InputMethodRange inputMethodRange(const QLineEdit& line, const QInputMethodEvent& event);

// The line's text as it would be after the event: the selection gone, and the event's text in
// place of its range within the text.
QString textAfter(const QLineEdit& line, const QInputMethodEvent& event,
                  const InputMethodRange& range);

// Gives within, made with the event's composition, the event's text and its range cut to the
// part within the text, for the line edit to carry out.
void commitWithinText(QInputMethodEvent& within, const QInputMethodEvent& event,
                      const InputMethodRange& range);

// Whether the event changes the text at all, rather than only the composition shown.
bool changesText(const QInputMethodEvent& event);
