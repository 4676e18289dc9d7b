// SPDX-License-Identifier: GPL-3.0-or-later
#include "RechenwegMemo.h"

#include "Wortlaut.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line of the working after its word: the digits one by one, a run of blanks as one, each sign
// as its word between blanks.
void arbeitSprechen(ZeilenBau& zeile, const QString& text) {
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
        const QString wort = zeichenWort(zeichen);
        if (wort.isEmpty()) {
            zeile.ziffernEinzeln(zeichen);
        } else {
            const bool blankDanach = i + 1 < text.size() && text.at(i + 1) == u' ';
            zeile.gesprochenAls(zeichen, blankDanach ? wort : wort + u' ');
        }
        ++i;
    }
}

// Each line after its kind's word, the words padded to the longest of them and two blanks.
QList<MemoZeile> rechenwegZeilen(const std::vector<Zeile>& zeilen) {
    qsizetype breite = 0;
    for (const Zeile& zeile : zeilen) {
        breite = std::max(breite, zeilenart(zeile.art).size());
    }
    QList<MemoZeile> memo;
    for (const Zeile& zeile : zeilen) {
        const QString wort = zeilenart(zeile.art);
        const QString text = fromUtf8(zeile.text);
        const QString rest = QString(breite + 2 - wort.size(), u' ') + text;
        ZeilenBau bau;
        bau.gleich(wort);
        if (zeile.art == Art::Strich) {
            // A rule is heard as "six dash characters"; its word says all there is.
            bau.gesprochenAls(rest, {});
        } else {
            arbeitSprechen(bau, rest);
        }
        memo.append(bau.zeile());
    }
    return memo;
}

// Only the family is set, so the size stays the window's and follows its changes.
QFont fixedFamily() {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont family;
    family.setFamilies(fixed.families().isEmpty() ? QStringList{fixed.family()} : fixed.families());
    family.setStyleHint(QFont::TypeWriter);
    family.setFixedPitch(true);
    return family;
}

} // namespace

// A working wrapped at the edge would break its columns, and a screen reader's line would no
// longer be one line of the working.
TRechenwegMemo::TRechenwegMemo(QWidget* parent) : ZeilenMemo(parent, Umbruch::keiner) {
    setObjectName(QStringLiteral("RechenwegMemo"));
    setAccessibleName(QStringLiteral("Rechenweg"));
    setPlaceholderText(QStringLiteral("Kein Rechenweg"));
    setFont(fixedFamily());
}

void TRechenwegMemo::zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                            int basis) {
    ZeilenMemo::zeigen(rechenwegZeilen(rechenweg(zahl1, zahl2, rechenart, basis)));
}

void TRechenwegMemo::leeren() {
    ZeilenMemo::zeigen({});
}
