// SPDX-License-Identifier: GPL-3.0-or-later
// The plain layout of a memo's lines, with two things it cannot do itself: room above a line for
// the word that stands before it where the margin has none, and lines of a never-wrapped text that
// break at the memo's width all the same, between their words and digit groups (the answers, which
// keep no columns with the others). Everything the text edit does with lines (painting, caret,
// hit tests, scrolling) goes by the lines' places and the blocks' rectangles given here.
#pragma once

#include <QList>
#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextDocument;

class ZeilenLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

  public:
    // For each line: whether it has a word, and whether it may break.
    ZeilenLayout(QTextDocument* dokument, QList<bool> mitWort, QList<bool> umbrechbar);

    // The room above each line with a word (0: the words stand in the margin), the width at which
    // the lines that may break break (0: none breaks), and the width the lines that never break
    // take, margins included: what scrolls sideways.
    void einrichten(int wortRaum, int umbruchBreite, int festeBreite);

    QRectF blockBoundingRect(const QTextBlock& block) const override;
    QSizeF documentSize() const override;

  private:
    // The lines of a block as they are to stand: a break at the width, the room above. Returns
    // whether its number of lines changed.
    bool anpassen(const QTextBlock& block, bool neuUmbrechen) const;
    int raumUeber(const QTextBlock& block) const;
    bool bricht(const QTextBlock& block) const;

    QList<bool> mitWort;
    QList<bool> umbrechbar;
    int wortRaum = 0;
    int umbruchBreite = 0;
    int festeBreite = -1; // none given: the plain layout's
};
