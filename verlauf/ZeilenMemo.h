// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only text of whole lines, each with the words a screen reader should say for it. Digit
// strings have no break points, so a line wraps anywhere rather than run past the edge.
#pragma once

#include "MemoZeile.h"

#include <QList>
#include <QPlainTextEdit>

#include <utility>

class ZeilenMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit ZeilenMemo(QWidget* parent = nullptr);

    // Written only when the lines differ, so that the caret and selection stay otherwise.
    void zeigen(const QList<MemoZeile>& zeilen);

    // What a screen reader says for the line that holds the character at offset; empty outside
    // the text.
    QString gesprocheneZeile(int offset) const;
    // Where that line starts and ends in the text, its line break included; -1, -1 outside it.
    std::pair<int, int> zeileBei(int offset) const;

  private:
    // The number of the line that holds offset, and where it starts; -1 outside the text.
    qsizetype zeileMit(int offset, int& start) const;

    QList<MemoZeile> angezeigt;
};
