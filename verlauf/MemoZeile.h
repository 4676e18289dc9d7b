// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a read-only memo as it is shown and as a screen reader says it. A screen reader
// reads a line from the text it is handed, by the offsets of that text, so the spoken words are
// the text it gets, and every place of the shown line has its place in them.
#pragma once

#include <QList>
#include <QString>

struct MemoZeile {
    QString text;
    QString gesprochen; // the same words, its digits one by one where they are no decimal number
    // Where each character of text, and the end of text, starts in gesprochen: never decreasing,
    // the last one gesprochen's length.
    QList<int> stellen;

    bool operator==(const MemoZeile&) const = default;
};

// A line and its spoken words, put together piece by piece.
class ZeilenBau {
  public:
    // Shown as it is spoken.
    ZeilenBau& gleich(const QString& text);
    // Spoken with a blank between two digits, also between a digit before and one of the text.
    ZeilenBau& ziffernEinzeln(const QString& text);
    // Spoken in other words: a sign as its word, blanks as one, the rule as nothing.
    ZeilenBau& gesprochenAls(const QString& text, const QString& gesprochen);

    MemoZeile zeile() const;

  private:
    MemoZeile bau;
};

// The word a screen reader should say for a sign of the working that it says badly or not at
// all: "minus" for −, "mal" for ·, "geteilt durch" for :, "ist" for =; empty for any other
// character.
QString zeichenWort(QChar zeichen);

// A place of the shown line in its spoken words, and back: a place within the words goes to the
// shown character they are said for. Both clamped to their text.
int gesprochenBei(const MemoZeile& zeile, int gezeigt);
int gezeigtBei(const MemoZeile& zeile, int gesprochen);
// A place between characters, a caret's or a selection's end: the first shown place whose words
// start at or after the spoken one, so that the place after a digit's words is after the digit.
int gezeigtNach(const MemoZeile& zeile, int gesprochen);
