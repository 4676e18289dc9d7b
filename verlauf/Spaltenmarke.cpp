// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spaltenmarke.h"

#include <QList>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Block positions count from the start of the document, so zeichen, an index within the line, is
// added to them.
QTextEdit::ExtraSelection zeichenMarke(const QTextBlock& block, int zeichen, const QColor& grund,
                                       const QColor& schrift) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + zeichen);
    cursor.setPosition(block.position() + zeichen + 1, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection marke;
    marke.cursor = cursor;
    marke.format.setBackground(grund);
    // An invalid schrift leaves the character its own colour.
    if (schrift.isValid()) {
        marke.format.setForeground(schrift);
    }
    return marke;
}

} // namespace

void spalteMarkieren(QPlainTextEdit* memo, int zeile, int zeichen, int von, int bis) {
    const QTextBlock genannt = memo->document()->findBlockByNumber(zeile);
    // length() counts the block's separator too: a line of 5 characters has length 6 and takes
    // zeichen 0 to 4. For any other place the old marks go and the caret stays.
    if (!genannt.isValid() || zeichen < 0 || zeichen >= genannt.length() - 1) {
        markeLoeschen(memo);
        return;
    }
    const QPalette& farben = memo->palette();
    // Half way between the text's ground and the selection's: visible in light and dark schemes.
    const QColor hell = QColor::fromRgbF(
        (farben.color(QPalette::Base).redF() + farben.color(QPalette::Highlight).redF()) / 2,
        (farben.color(QPalette::Base).greenF() + farben.color(QPalette::Highlight).greenF()) / 2,
        (farben.color(QPalette::Base).blueF() + farben.color(QPalette::Highlight).blueF()) / 2);
    QList<QTextEdit::ExtraSelection> marken;
    // The line bis is included; a von outside the document gives an invalid block, and only the
    // named character is marked.
    for (QTextBlock block = memo->document()->findBlockByNumber(von);
         block.isValid() && block.blockNumber() <= bis; block = block.next()) {
        // Lines too short for the column are passed over, which also keeps at() within the text.
        if (block != genannt && zeichen < block.length() - 1 && block.text().at(zeichen) != u' ') {
            marken << zeichenMarke(block, zeichen, hell, QColor());
        }
    }
    marken << zeichenMarke(genannt, zeichen, farben.color(QPalette::Highlight),
                           farben.color(QPalette::HighlightedText));
    // This replaces the memo's whole list, so marks of an earlier call need no clearing first.
    memo->setExtraSelections(marken);
    // A new cursor has no anchor apart from its position, so setting it drops the user's
    // selection.
    QTextCursor caret(genannt);
    caret.setPosition(genannt.position() + zeichen);
    memo->setTextCursor(caret);
    memo->ensureCursorVisible();
}

void markeLoeschen(QPlainTextEdit* memo) {
    memo->setExtraSelections({});
}
