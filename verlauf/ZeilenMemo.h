// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only text of whole lines, each with the words a screen reader should say for it. Digit
// strings have no break points, so a line that may wrap wraps anywhere rather than run past the
// edge; one that must keep its columns is never wrapped and scrolls sideways.
#pragma once

#include "MemoZeile.h"

#include <QList>
#include <QPlainTextEdit>

class ZeilenMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    enum class Umbruch { ueberall, keiner };

    explicit ZeilenMemo(QWidget* parent = nullptr, Umbruch umbruch = Umbruch::ueberall);

    // Written only when the lines differ, so that the caret and selection stay otherwise.
    void zeigen(const QList<MemoZeile>& zeilen);

    // The spoken words of every line, one line each, as a screen reader gets the text.
    QString gesprochenerText() const;
    // A place of the shown text in the spoken one, and back: a place within a line's spoken
    // words goes to the shown character they are said for. Both clamped to their text.
    int gesprochenBei(int stelle) const;
    int gezeigtBei(int gesprochen) const;

  private:
    QList<MemoZeile> angezeigt;
};
