// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a conversion into one base, read-only and selectable, one text line per line of the
// way, never wrapped, in the working's fixed-pitch font so that the place-value table's values and
// the divisions stand in columns. The word for each line's kind stands in the margin: a screen
// reader reading line by line says what a line is first, and a copy keeps the words. Spoken, a line
// is in words without the signs a screen reader reads out as punctuation ("8 hoch 2 ist 64, mal 1,
// gibt 64"), digits one by one outside base 10.
#pragma once

#include "SpaltenMemo.h"

#include "operations.h"

class QWidget;

class TUmrechnungswegMemo : public SpaltenMemo {
    Q_OBJECT

  public:
    explicit TUmrechnungswegMemo(QWidget* parent = nullptr);

    // The result of base von on its way into base nach.
    void zeigen(const Ergebnis& ergebnis, int von, int nach);
    // What zeigen shows for them, to be shown again later without working it out.
    static QList<MemoZeile> weg(const Ergebnis& ergebnis, int von, int nach);
    using ZeilenMemo::zeigen;
    void leeren();
};
