// SPDX-License-Identifier: GPL-3.0-or-later
#include "UmrechnungswegMemo.h"

#include "Eintrag.h"
#include "FesteSchrift.h"

#include "Wegzeilen.h"

#include <algorithm>

#include <vector>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line's pieces in their spoken words, one blank between two of them, none before a comma, and
// nothing for the blanks that align the columns.
// A number of the given base gets the groups (a thin space between them, for the eye alone) of
// the lines of the bases, so that a line that breaks breaks between them.
class Sprecher {
  public:
    Sprecher(ZeilenBau& bau, int gruppenBasis) : bau_(bau), gruppenBasis_(gruppenBasis) {}

    void stueck(const Stueck& stueck) {
        const QString text = fromUtf8(stueck.text);
        const qsizetype gruppe = gruppenBasis_ > 0 && isZahl(text)
                                     ? ziffernGruppe(text.size(), gruppenBasis_)
                                     : text.size() + 1;
        switch (stueck.lesart) {
        case Lesart::Abstand:
            bau_.gesprochenAls(text, {});
            return;
        case Lesart::Text:
            blank(text);
            if (gruppe > text.size()) {
                // Words, and numbers not grouped, each one piece as a screen reader reads it
                // by character.
                bau_.woerter(text);
                break;
            }
            for (qsizetype i = 0; i < text.size(); ++i) {
                trennen(text, i, gruppe);
                bau_.gleich(text.mid(i, 1));
            }
            break;
        case Lesart::Ziffern:
            blank(text);
            for (qsizetype i = 0; i < text.size(); ++i) {
                trennen(text, i, gruppe);
                bau_.gesprochenAls(text.mid(i, 1),
                                   (i == 0 ? QString() : QStringLiteral(" ")) + text.at(i));
            }
            break;
        case Lesart::Wort: {
            const QString gesprochen = fromUtf8(stueck.gesprochen);
            // A colon said as a pause would be heard "Komma" by character: it goes with the
            // word before it.
            if (!text.trimmed().isEmpty() && isPause(gesprochen)) {
                bau_.mitVorigem(text, gesprochen);
                zuletztBlank_ = gesprochen.endsWith(u' ');
                return;
            }
            if (!gesprochen.isEmpty()) {
                blank(gesprochen);
            }
            bau_.gesprochenAls(text, gesprochen);
            if (!gesprochen.isEmpty()) {
                zuletztBlank_ = gesprochen.endsWith(u' ');
            }
            return;
        }
        }
        zuletztBlank_ = text.endsWith(u' ');
    }

  private:
    static bool isPause(const QString& gesprochen) {
        return !gesprochen.isEmpty() &&
               std::all_of(gesprochen.begin(), gesprochen.end(),
                           [](QChar zeichen) { return zeichen == u',' || zeichen == u' '; });
    }
    static bool isZahl(const QString& text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                              [](QChar zeichen) { return zeichen.isDigit(); });
    }
    // The thin space before the character at i where a group starts.
    void trennen(const QString& text, qsizetype i, qsizetype gruppe) {
        if (i > 0 && (text.size() - i) % gruppe == 0) {
            bau_.gesprochenAls(QString(QChar(gruppenTrenner)), {});
        }
    }

    // Before words that follow others without a blank between them, unless a comma starts them.
    void blank(const QString& worte) {
        if (!zuletztBlank_ && !worte.startsWith(u',')) {
            bau_.gesprochenAls({}, QStringLiteral(" "));
        }
        zuletztBlank_ = true;
    }

    ZeilenBau& bau_;
    int gruppenBasis_;          // 0: no number is grouped
    bool zuletztBlank_ = false; // after the line's word there is none yet
};

// The lines that keep no columns with the others: the task, and those that hold an answer.
bool umbrechbar(Wegzeilenart art) {
    return art == Wegzeilenart::Aufgabe || art == Wegzeilenart::Summe ||
           art == Wegzeilenart::Ablesen || art == Wegzeilenart::Ergebnis ||
           art == Wegzeilenart::Hinweis;
}

// Each line after its kind's word, which stands in the margin. The result's line is written as
// the line of its base among the bases, in groups.
QList<MemoZeile> wegZeilen(const std::vector<Wegzeile>& zeilen, int nach) {
    QList<MemoZeile> memo;
    for (const Wegzeile& zeile : zeilen) {
        ZeilenBau bau;
        bau.wort(fromUtf8(wegart(zeile.art)));
        if (umbrechbar(zeile.art)) {
            bau.umbrechbar();
        }
        Sprecher sprecher(bau, zeile.art == Wegzeilenart::Ergebnis ? nach : 0);
        for (const Stueck& stueck : zeile.stuecke) {
            sprecher.stueck(stueck);
        }
        memo.append(bau.zeile());
    }
    return memo;
}

} // namespace

TUmrechnungswegMemo::TUmrechnungswegMemo(QWidget* parent) : SpaltenMemo(parent) {
    setObjectName(QStringLiteral("UmrechnungswegMemo"));
    setAccessibleName(QStringLiteral("Umrechnung"));
    setPlaceholderText(QStringLiteral("Keine Umrechnung"));
    setFont(festeSchrift());
}

QList<MemoZeile> TUmrechnungswegMemo::weg(const Ergebnis& ergebnis, int von, int nach) {
    return wegZeilen(wegzeilen(ergebnis, von, nach), nach);
}

void TUmrechnungswegMemo::zeigen(const Ergebnis& ergebnis, int von, int nach) {
    zeigen(weg(ergebnis, von, nach));
}

void TUmrechnungswegMemo::leeren() {
    zeigen(QList<MemoZeile>{});
}
