// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a read-only memo as it is shown and as a screen reader says it. A screen reader
// reads a line from the text it is handed, by the offsets of that text, so the spoken words are
// the text it gets, and every place of the shown line has its place in them.
#pragma once

#include <QList>
#include <QString>

struct MemoZeile {
    // What the line is ("Übertrag"), or nothing: shown apart from the text, in the memo's
    // margin, and said and copied before the line.
    QString wort;
    QString text;
    // The same words, the line's word first, its digits one by one where they are no decimal
    // number.
    QString gesprochen;
    // Where each character of text, and the end of text, starts in gesprochen: never decreasing,
    // the last one gesprochen's length.
    QList<int> stellen;
    // An answer, which keeps no columns with the other lines: where the memo is narrower than
    // it, it breaks between its words and digit groups rather than scroll out of view.
    bool umbrechbar = false;

    bool operator==(const MemoZeile&) const = default;
};

// A line and its spoken words, put together piece by piece.
class ZeilenBau {
  public:
    // The line's word, said first: the line's first character then stands for the words from
    // the line's start, so that a screen reader at the start of the line reads it whole.
    ZeilenBau& wort(const QString& wort);
    // Shown as it is spoken.
    ZeilenBau& gleich(const QString& text);
    // Spoken with a blank between two digits, also between a digit said before and one of the
    // text.
    ZeilenBau& ziffernEinzeln(const QString& text);
    // Spoken in other words: a sign as its word, blanks as one, the rule as nothing.
    ZeilenBau& gesprochenAls(const QString& text, const QString& gesprochen);
    // Shown as it is spoken, each word one piece that a screen reader reads by character as a
    // word, not letter by letter.
    ZeilenBau& woerter(const QString& text);
    // Shown, and said as nothing of its own: every character of it stands where the words said
    // for it start, the line's word for a rule, which is said whole at each.
    ZeilenBau& alsEines(const QString& text);
    // Shown after the character before it and said with it, as the pause after its words: a
    // colon or a bracket that a screen reader would say by character as "Komma", or a blank.
    // By character it is passed over with that character.
    ZeilenBau& mitVorigem(const QString& text, const QString& pause);
    // Digits with a thin space (U+2009) between groups, counted from the right, for the eye
    // alone: it is said as nothing and not copied. Spoken as a number, or digit by digit.
    ZeilenBau& gruppiert(const QString& ziffern, qsizetype gruppe, bool einzeln);
    // The line may break (MemoZeile::umbrechbar).
    ZeilenBau& umbrechbar();

    MemoZeile zeile() const;

  private:
    // Where the next shown character's words start.
    int stelle() const;

    MemoZeile bau;
    bool amAnfang = false; // the next character is the first after the line's word
};

// The thin space between digit groups, shown only.
inline constexpr char16_t gruppenTrenner = u'\u2009';

// Between the words said for one sign ("geteilt durch"): a blank that holds them together, so
// that a screen reader reading by character hands them on whole; speech-dispatcher says a
// plain blank there as "space".
inline constexpr char16_t wortAbstand = u'\u00a0';

// The words said for one sign held together by wortAbstand.
QString zusammen(const QString& worte);

// The word a screen reader should say for a sign of the working that it says badly or not at
// all: "plus" for +, "minus" for −, "mal" for ·, "geteilt durch" for :, "ist" for =; empty for
// any other
// character.
QString zeichenWort(QChar zeichen);

// A place of the shown line in its spoken words, and back: a place within the words goes to the
// shown character they are said for. Both clamped to their text.
int gesprochenBei(const MemoZeile& zeile, int gezeigt);
int gezeigtBei(const MemoZeile& zeile, int gesprochen);
// A place between characters, a caret's or a selection's end: the first shown place whose words
// start at or after the spoken one, so that the place after a digit's words is after the digit.
int gezeigtNach(const MemoZeile& zeile, int gesprochen);
