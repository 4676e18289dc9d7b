// SPDX-License-Identifier: GPL-3.0-or-later
#include "RechenwegMemo.h"

#include "FesteSchrift.h"
#include "Wortlaut.h"

#include <QTextBlock>

#include <string>
#include <vector>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line of the working after its word: the digits one by one, a run of blanks as one, each sign
// as its word between blanks.
void arbeitSprechen(ZeilenBau& zeile, const QString& text) {
    // No step in the loop's head: each branch moves i past the characters it has taken, a whole
    // run of blanks or letters at once.
    for (qsizetype i = 0; i < text.size();) {
        const QChar zeichen = text.at(i);
        if (zeichen == u' ') {
            qsizetype ende = i;
            while (ende < text.size() && text.at(ende) == u' ') {
                ++ende;
            }
            zeile.gesprochenAls(text.mid(i, ende - i), QStringLiteral(" "));
            i = ende;
            continue;
        }
        const QString wort = zusammen(zeichenWort(zeichen));
        if (zeichen.isLetter()) {
            // A word, "Rest": one piece.
            qsizetype ende = i;
            while (ende < text.size() && text.at(ende).isLetter()) {
                ++ende;
            }
            zeile.gesprochenAls(text.mid(i, ende - i), text.mid(i, ende - i));
            i = ende;
            continue;
        }
        // What has no word is handed on as a digit, which ziffernEinzeln parts by a blank from a
        // digit before it.
        if (wort.isEmpty()) {
            zeile.ziffernEinzeln(zeichen);
        } else {
            // A blank shown after the sign is spoken by the next round, so the word brings its own
            // only where none follows: "· 3" gives "mal" and then the blank, "·3" gives "mal " at
            // once. Without it the word would run into the digit.
            const bool blankDanach = i + 1 < text.size() && text.at(i + 1) == u' ';
            zeile.gesprochenAls(zeichen, blankDanach ? wort : wort + u' ');
        }
        ++i;
    }
}

// Each line after its kind's word, which stands in the margin. The base a task names is said
// as words, "in Basis 10", its number as a number.
QList<MemoZeile> rechenwegZeilen(const std::vector<Zeile>& zeilen, int basis) {
    const QString basisTeil = fromUtf8(inBasis(basis));
    QList<MemoZeile> memo;
    for (const Zeile& zeile : zeilen) {
        QString text = fromUtf8(zeile.text);
        ZeilenBau bau;
        bau.wort(zeilenart(zeile.art));
        if (zeile.art == Art::Strich) {
            // A rule is heard as "six box drawing characters"; its word says all there is, at
            // each of its characters.
            bau.alsEines(text);
        } else {
            // The base's words are cut off before the digits are spoken, or the 10 of "in Basis
            // 10" would be read as "1 0"; they are added again below, spoken as shown.
            const bool mitBasis = zeile.art == Art::Aufgabe && text.endsWith(basisTeil);
            if (mitBasis) {
                text.chop(basisTeil.size());
            }
            if (!text.startsWith(u' ')) {
                // A blank that is spoken but not shown, to keep the kind's word apart from the
                // first digit; a text that starts with a blank has one already.
                bau.gesprochenAls({}, QStringLiteral(" "));
            }
            arbeitSprechen(bau, text);
            if (mitBasis) {
                // Each blank before the words its own place in them, for a screen reader that
                // looks for the characters on the screen by their spoken places.
                const QString worte = basisTeil.trimmed();
                // The difference in length is the number of blanks trimmed off. Of two, the first
                // is spoken as a comma, which makes the pause, and the second as a blank.
                for (qsizetype i = 0; i < basisTeil.size() - worte.size(); ++i) {
                    bau.gesprochenAls(QStringLiteral(" "),
                                      i == 0 ? QStringLiteral(",") : QStringLiteral(" "));
                }
                bau.gleich(worte);
            }
        }
        memo.append(bau.zeile());
    }
    return memo;
}

QList<QList<int>> rechenwegStellen(const std::vector<Zeile>& zeilen, Rechenart rechenart) {
    QList<QList<int>> stellen;
    // The leading :: reaches the function, which the local list of the same name hides.
    for (const std::vector<int>& zeile : ::stellen(zeilen, rechenart)) {
        stellen.append(QList<int>(zeile.begin(), zeile.end()));
    }
    return stellen;
}

} // namespace

TRechenwegMemo::TRechenwegMemo(QWidget* parent) : SpaltenMemo(parent) {
    setObjectName(QStringLiteral("RechenwegMemo"));
    setAccessibleName(QStringLiteral("Rechenweg"));
    setPlaceholderText(QStringLiteral("Kein Rechenweg"));
    setFont(festeSchrift());
}

// Static and without any widget state, so that an entry's working can be prepared before it is
// shown. The lists for lines, places and kinds run in parallel, one element for each line;
// stelleBei and artBei rely on that when they index by the line's number.
TRechenwegMemo::Arbeit TRechenwegMemo::arbeit(const std::string& zahl1, const std::string& zahl2,
                                              Rechenart rechenart, int basis,
                                              const Ergebnis& ergebnis) {
    const std::vector<Zeile> zeilen = rechenweg(zahl1, zahl2, rechenart, basis, ergebnis);
    QList<Art> arten;
    for (const Zeile& zeile : zeilen) {
        arten.append(zeile.art);
    }
    return {rechenwegZeilen(zeilen, basis), rechenwegStellen(zeilen, rechenart), arten,
            zeilen.empty() ? 0 : basis};
}

void TRechenwegMemo::zeigen(const Arbeit& arbeit) {
    // The lists are replaced before the text, so that a question for a place that comes while the
    // text changes already meets the new ones.
    stellen = arbeit.stellen;
    arten = arbeit.arten;
    gezeigteBasis = arbeit.basis;
    ZeilenMemo::zeigen(arbeit.zeilen);
}

void TRechenwegMemo::zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                            int basis, const Ergebnis& ergebnis) {
    zeigen(arbeit(zahl1, zahl2, rechenart, basis, ergebnis));
}

// The lists are emptied with the text; left behind, they would give places and kinds of a working
// no longer shown.
void TRechenwegMemo::leeren() {
    stellen.clear();
    arten.clear();
    gezeigteBasis = 0;
    ZeilenMemo::zeigen({});
}

// The text block's number picks the line and the distance from its start the column: in a line
// that starts at position 20, position 23 asks for column 3. A position outside the document finds
// no valid block, and a column beyond the line's list, such as its end, gives 0 as well.
int TRechenwegMemo::stelleBei(int position) const {
    const QTextBlock zeile = document()->findBlock(position);
    if (!zeile.isValid() || zeile.blockNumber() >= stellen.size()) {
        return 0;
    }
    const QList<int>& spalten = stellen[zeile.blockNumber()];
    const int spalte = position - zeile.position();
    return spalte >= 0 && spalte < spalten.size() ? spalten[spalte] : 0;
}

Art TRechenwegMemo::artBei(int position) const {
    const QTextBlock zeile = document()->findBlock(position);
    // Aufgabe stands in where there is no line: it is neither a rule nor an Entbündeln line, so
    // strichBei and markeBei answer with false and nothing.
    return zeile.isValid() && zeile.blockNumber() < arten.size() ? arten[zeile.blockNumber()]
                                                                 : Art::Aufgabe;
}

QString TRechenwegMemo::markeBei(int position) const {
    if (artBei(position) != Art::Entbuendeln) {
        return {};
    }
    const QString text = toPlainText();
    if (position < 0 || position >= text.size() || !text.at(position).isDigit()) {
        return {};
    }
    // Widens from the digit to both sides. With "10" at positions 5 and 6, a start at 6 moves
    // anfang back to 5 and ende to 7, so both positions give the same mark. The line feed is no
    // digit, so the run stays within its line.
    int anfang = position;
    while (anfang > 0 && text.at(anfang - 1).isDigit()) {
        --anfang;
    }
    int ende = position + 1;
    while (ende < text.size() && text.at(ende).isDigit()) {
        ++ende;
    }
    // A digit standing alone is not reported as a mark: its run is one long and gives an empty
    // string.
    return ende - anfang > 1 ? text.mid(anfang, ende - anfang) : QString();
}

bool TRechenwegMemo::weiter(int position) const {
    const QString text = toPlainText();
    // The first character of a line continues nothing. Without this test a rule's first character
    // would count as a continuation too, since strichBei holds for the whole line.
    if (position <= 0 || text.at(position - 1) == QChar::LineFeed) {
        return false;
    }
    // For a "10" at positions 5 and 6 after a blank, 5 is false because a blank precedes it, and 6
    // is true.
    return strichBei(position) ||
           (!markeBei(position).isEmpty() && text.at(position - 1).isDigit());
}

bool TRechenwegMemo::strichBei(int position) const {
    // The kind of the line decides, not the character, so a position at the rule's end counts as
    // on it too.
    return artBei(position) == Art::Strich;
}
