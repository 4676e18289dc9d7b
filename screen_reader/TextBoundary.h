// SPDX-License-Identifier: GPL-3.0-or-later
// The character, word, sentence, line or paragraph at, before or after an offset of a text, for
// every text a screen reader can read in the calculator. Qt's own answer loops for ever at the
// end of a text, where a screen reader asks after every move by word; this one works on any
// text, the fields' as well as a multi-line panel's, with the caret supplied by the control.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

struct TextSpan {
    QString text;
    // -1 and -1 when there is no such piece.
    int start = -1;
    int end = -1;
};

enum class Relative { before, at, after };

// Within the text the pieces are Qt's, but for words: a word runs up to the next word's start, as
// a screen reader moving by word expects. Each line ends after its line feed. Offset -1 means the
// end of the text and -2 the caret, as Qt's text interface has it. At the end of a text the piece
// is the last one, a line after a final line feed the empty line there, and a character none;
// before the end, as in Qt, the last piece, or for lines the line before the caret's. Outside the
// text, and in an empty one, there is no piece at all.
TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  Relative where, int caret);

// The same with the pieces' starts given, 0 first and the text's length last, for a text whose
// characters are not Qt's: a read-only memo's, whose shown characters are each said in words.
TextSpan textSpanBetween(const QString& text, const QList<int>& starts, int offset,
                         QAccessible::TextBoundaryType boundary, Relative where, int caret);
