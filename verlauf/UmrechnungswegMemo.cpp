// SPDX-License-Identifier: GPL-3.0-or-later
#include "UmrechnungswegMemo.h"

#include "FesteSchrift.h"

#include "Wegzeilen.h"

#include <vector>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line's pieces in their spoken words, one blank between two of them, none before a comma, and
// nothing for the blanks that align the columns.
class Sprecher {
  public:
    explicit Sprecher(ZeilenBau& bau) : bau_(bau) {}

    void stueck(const Stueck& stueck) {
        const QString text = fromUtf8(stueck.text);
        switch (stueck.lesart) {
        case Lesart::Abstand:
            bau_.gesprochenAls(text, {});
            return;
        case Lesart::Text:
            blank(text);
            bau_.gleich(text);
            break;
        case Lesart::Ziffern:
            blank(text);
            for (qsizetype i = 0; i < text.size(); ++i) {
                bau_.gesprochenAls(text.mid(i, 1),
                                   (i == 0 ? QString() : QStringLiteral(" ")) + text.at(i));
            }
            break;
        case Lesart::Wort: {
            const QString gesprochen = fromUtf8(stueck.gesprochen);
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
    // Before words that follow others without a blank between them, unless a comma starts them.
    void blank(const QString& worte) {
        if (!zuletztBlank_ && !worte.startsWith(u',')) {
            bau_.gesprochenAls({}, QStringLiteral(" "));
        }
        zuletztBlank_ = true;
    }

    ZeilenBau& bau_;
    bool zuletztBlank_ = false; // after the line's word there is none yet
};

// Each line after its kind's word, which stands in the margin.
QList<MemoZeile> wegZeilen(const std::vector<Wegzeile>& zeilen) {
    QList<MemoZeile> memo;
    for (const Wegzeile& zeile : zeilen) {
        ZeilenBau bau;
        bau.wort(fromUtf8(wegart(zeile.art)));
        Sprecher sprecher(bau);
        for (const Stueck& stueck : zeile.stuecke) {
            sprecher.stueck(stueck);
        }
        memo.append(bau.zeile());
    }
    return memo;
}

} // namespace

// A way wrapped at the edge would break its columns, and a screen reader's line would no longer
// be one line of the way.
TUmrechnungswegMemo::TUmrechnungswegMemo(QWidget* parent) : ZeilenMemo(parent, Umbruch::keiner) {
    setObjectName(QStringLiteral("UmrechnungswegMemo"));
    setAccessibleName(QStringLiteral("Umrechnung"));
    setPlaceholderText(QStringLiteral("Keine Umrechnung"));
    setFont(festeSchrift());
}

QList<MemoZeile> TUmrechnungswegMemo::weg(const Ergebnis& ergebnis, int von, int nach) {
    return wegZeilen(wegzeilen(ergebnis, von, nach));
}

void TUmrechnungswegMemo::zeigen(const Ergebnis& ergebnis, int von, int nach) {
    zeigen(weg(ergebnis, von, nach));
}

void TUmrechnungswegMemo::leeren() {
    zeigen(QList<MemoZeile>{});
}
