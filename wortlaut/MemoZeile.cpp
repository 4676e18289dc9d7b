// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoZeile.h"

#include <algorithm>

// Builds a memo line as a shown and a spoken text side by side, with a list of the offsets at
// which each shown character's words start. The appending methods extend text and stellen in step,
// and zeile() closes the list with the offset of the end. The functions at the bottom translate
// places between the two texts by index or binary search, so the offsets must never decrease. A
// line's word belongs before its first piece, because only while the shown text is empty can the
// next character take offset 0 and so cover the word.
ZeilenBau& ZeilenBau::wort(const QString& wort) {
    bau.wort = wort;
    bau.gesprochen += wort;
    amAnfang = true;
    return *this;
}

// amAnfang is never reset; the first shown character ends its effect by making text non-empty.
int ZeilenBau::stelle() const {
    return amAnfang && bau.text.isEmpty() ? 0 : static_cast<int>(bau.gesprochen.size());
}

ZeilenBau& ZeilenBau::gleich(const QString& text) {
    for (const QChar zeichen : text) {
        bau.stellen.append(stelle());
        bau.text += zeichen;
        bau.gesprochen += zeichen;
    }
    return *this;
}

ZeilenBau& ZeilenBau::ziffernEinzeln(const QString& text) {
    for (const QChar zeichen : text) {
        if (zeichen.isDigit() && !bau.gesprochen.isEmpty() && bau.gesprochen.back().isDigit()) {
            // The blank goes in before the digit's offset is taken: "12" is said "1 2" with
            // offsets 0 and 2.
            bau.gesprochen += u' ';
        }
        gleich(zeichen);
    }
    return *this;
}

ZeilenBau& ZeilenBau::gesprochenAls(const QString& text, const QString& gesprochen) {
    // The pause before a sign's words (", Rest") ends what was said before it: the sign's own
    // words start after it, which is what a screen reader reads by character for the sign.
    qsizetype pause = 0;
    while (pause < gesprochen.size() &&
           (gesprochen.at(pause) == u',' || gesprochen.at(pause) == u' ')) {
        ++pause;
    }
    // The pause goes ahead only where there are earlier words for it to end and a shown character
    // to start after it.
    const bool vorab = !text.isEmpty() && pause < gesprochen.size() && !bau.gesprochen.isEmpty() &&
                       !(amAnfang && bau.text.isEmpty());
    if (vorab) {
        bau.gesprochen += gesprochen.left(pause);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Taken before the words are appended, so the whole piece points to their start. Right
        // after the line's word only the first character gets 0.
        bau.stellen.append(i == 0 ? stelle() : static_cast<int>(bau.gesprochen.size()));
    }
    bau.text += text;
    bau.gesprochen += vorab ? gesprochen.mid(pause) : gesprochen;
    return *this;
}

ZeilenBau& ZeilenBau::alsEines(const QString& text) {
    const int anfang = stelle();
    for (qsizetype i = 0; i < text.size(); ++i) {
        bau.stellen.append(anfang);
    }
    bau.text += text;
    return *this;
}

ZeilenBau& ZeilenBau::mitVorigem(const QString& text, const QString& pause) {
    // The offset is copied before the pause is added, so the next piece starts after the pause.
    const int vorige = bau.stellen.isEmpty() ? stelle() : bau.stellen.back();
    for (qsizetype i = 0; i < text.size(); ++i) {
        bau.stellen.append(vorige);
    }
    bau.text += text;
    bau.gesprochen += pause;
    return *this;
}

ZeilenBau& ZeilenBau::woerter(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        qsizetype ende = i;
        const bool blank = text.at(i) == u' ';
        while (ende < text.size() && (text.at(ende) == u' ') == blank) {
            ++ende;
        }
        const QString teil = text.mid(i, ende - i);
        if (blank) {
            gleich(teil);
        } else {
            // "ab cd" gets the offsets 0, 0, 2, 3, 3.
            gesprochenAls(teil, teil);
        }
        i = ende;
    }
    return *this;
}

ZeilenBau& ZeilenBau::gruppiert(const QString& ziffern, qsizetype gruppe, bool einzeln) {
    for (qsizetype i = 0; i < ziffern.size(); ++i) {
        // Counted by the digits still to come: in five digits by threes the space stands before
        // the third, never before the first. gruppe must not be 0.
        if (i > 0 && (ziffern.size() - i) % gruppe == 0) {
            gesprochenAls(QString(QChar(gruppenTrenner)), {});
        }
        const QString ziffer(ziffern.at(i));
        if (einzeln) {
            ziffernEinzeln(ziffer);
        } else {
            gleich(ziffer);
        }
    }
    return *this;
}

ZeilenBau& ZeilenBau::umbrechbar() {
    bau.umbrechbar = true;
    return *this;
}

MemoZeile ZeilenBau::zeile() const {
    MemoZeile fertig = bau;
    // Added to the copy alone, so the builder can go on and be asked again.
    fertig.stellen.append(static_cast<int>(fertig.gesprochen.size()));
    return fertig;
}

QString zusammen(const QString& worte) {
    QString gehalten = worte;
    gehalten.replace(u' ', QChar(wortAbstand));
    return gehalten;
}

QString zeichenWort(QChar zeichen) {
    // espeak-ng says nothing for · and :, a screen reader "middle dot" for · and the word for "="
    // that has no place in a sentence.
    switch (zeichen.unicode()) {
    case u'+':
        return QStringLiteral("plus");
    case 0x2212:
        return QStringLiteral("minus");
    case 0x00b7:
        return QStringLiteral("mal");
    case u':':
        return QStringLiteral("geteilt durch");
    case u'=':
        return QStringLiteral("ist");
    default:
        return {};
    }
}

int gesprochenBei(const MemoZeile& zeile, int gezeigt) {
    return zeile.stellen.at(std::clamp(gezeigt, 0, static_cast<int>(zeile.text.size())));
}

// For "12" said as "1 2" the offsets are 0, 2, 3: spoken place 1 still belongs to the first digit,
// while gezeigtNach puts it after that digit.
int gezeigtBei(const MemoZeile& zeile, int gesprochen) {
    // The last character whose words start at or before the place.
    const auto spalte =
        std::upper_bound(zeile.stellen.begin(), zeile.stellen.end(), std::max(0, gesprochen)) -
        zeile.stellen.begin() - 1;
    return static_cast<int>(std::clamp<qsizetype>(spalte, 0, zeile.text.size()));
}

int gezeigtNach(const MemoZeile& zeile, int gesprochen) {
    const auto spalte = std::lower_bound(zeile.stellen.begin(), zeile.stellen.end(), gesprochen) -
                        zeile.stellen.begin();
    return static_cast<int>(std::clamp<qsizetype>(spalte, 0, zeile.text.size()));
}
