// SPDX-License-Identifier: GPL-3.0-or-later
// The written working of one result, read-only and selectable, one text line per line of the
// working, never wrapped, in a fixed-pitch font so that its columns line up. The word for each
// line's kind stands in the margin: a screen reader reading line by line says what a line is
// before its digits, and a copy keeps the words. Spoken, a line is its word and then its digits
// one by one, a two-digit mark as two digits, the signs as words and the rule as its word alone.
#pragma once

#include "SpaltenMemo.h"

#include "rechenweg.h"

#include <QList>

#include <string>

class QWidget;

class TRechenwegMemo : public SpaltenMemo {
    Q_OBJECT

  public:
    explicit TRechenwegMemo(QWidget* parent = nullptr);

    // The operands as the command used them and the result it worked out; operands that give no
    // working show as leeren() does.
    void zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart, int basis,
                const Ergebnis& ergebnis);
    // What zeigen shows for them, the lines and their digits' places, to be shown again later
    // without working them out.
    struct Arbeit {
        QList<MemoZeile> zeilen;
        QList<QList<int>> stellen;
        QList<Art> arten;
        int basis = 0;
    };
    static Arbeit arbeit(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                         int basis, const Ergebnis& ergebnis);
    void zeigen(const Arbeit& arbeit);
    void leeren();

    // The place of the digit at a place of the shown text, 1 for the ones: that of the column
    // it stands in, the same in every line of the working's grid (a carry, a mark, a shifted
    // partial product); in a task line or the Probe counted within its number; 0 where no digit
    // stands.
    int stelleBei(int position) const;
    // The mark of an Entbündeln line that a place of the text is in, as written ("10"), or
    // nothing.
    QString markeBei(int position) const;
    // The base the working shown is worked in; 0 with none shown.
    int basis() const { return gezeigteBasis; }
    // Whether a place of the text is on a rule.
    bool strichBei(int position) const;

  protected:
    // A mark's second digit and a rule's characters after its first.
    bool weiter(int position) const override;

  private:
    Art artBei(int position) const;

    QList<QList<int>> stellen; // stelleBei() of each line's characters
    QList<Art> arten;          // each line's kind
    int gezeigteBasis = 0;
};
