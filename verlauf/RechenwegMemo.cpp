// SPDX-License-Identifier: GPL-3.0-or-later
#include "RechenwegMemo.h"

#include "FesteSchrift.h"
#include "Wortlaut.h"

#include <QKeyEvent>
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
            // A rule is heard as "six box drawing characters"; its word says all there is.
            bau.gesprochenAls(text, {});
        } else {
            const bool mitBasis = zeile.art == Art::Aufgabe && text.endsWith(basisTeil);
            if (mitBasis) {
                text.chop(basisTeil.size());
            }
            if (!text.startsWith(u' ')) {
                bau.gesprochenAls({}, QStringLiteral(" "));
            }
            arbeitSprechen(bau, text);
            if (mitBasis) {
                // Each blank before the words its own place in them, for a screen reader that
                // looks for the characters on the screen by their spoken places.
                const QString worte = basisTeil.trimmed();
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
    for (const std::vector<int>& zeile : ::stellen(zeilen, rechenart)) {
        stellen.append(QList<int>(zeile.begin(), zeile.end()));
    }
    return stellen;
}

} // namespace

// A working wrapped at the edge would break its columns, and a screen reader's line would no
// longer be one line of the working.
TRechenwegMemo::TRechenwegMemo(QWidget* parent) : ZeilenMemo(parent, Umbruch::keiner) {
    setObjectName(QStringLiteral("RechenwegMemo"));
    setAccessibleName(QStringLiteral("Rechenweg"));
    setPlaceholderText(QStringLiteral("Kein Rechenweg"));
    setFont(festeSchrift());
}

TRechenwegMemo::Arbeit TRechenwegMemo::arbeit(const std::string& zahl1, const std::string& zahl2,
                                              Rechenart rechenart, int basis,
                                              const Ergebnis& ergebnis) {
    const std::vector<Zeile> zeilen = rechenweg(zahl1, zahl2, rechenart, basis, ergebnis);
    return {rechenwegZeilen(zeilen, basis), rechenwegStellen(zeilen, rechenart)};
}

void TRechenwegMemo::zeigen(const Arbeit& arbeit) {
    stellen = arbeit.stellen;
    ZeilenMemo::zeigen(arbeit.zeilen);
}

void TRechenwegMemo::zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                            int basis, const Ergebnis& ergebnis) {
    zeigen(arbeit(zahl1, zahl2, rechenart, basis, ergebnis));
}

void TRechenwegMemo::leeren() {
    stellen.clear();
    ZeilenMemo::zeigen({});
}

int TRechenwegMemo::stelleBei(int position) const {
    const QTextBlock zeile = document()->findBlock(position);
    if (!zeile.isValid() || zeile.blockNumber() >= stellen.size()) {
        return 0;
    }
    const QList<int>& spalten = stellen[zeile.blockNumber()];
    const int spalte = position - zeile.position();
    return spalte >= 0 && spalte < spalten.size() ? spalten[spalte] : 0;
}

void TRechenwegMemo::keyPressEvent(QKeyEvent* event) {
    const bool ohneAndere = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool schritt =
        (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) && ohneAndere;
    // Home lands where the line's first digit or sign stands, past the columns' padding.
    const bool anfang = event->key() == Qt::Key_Home && ohneAndere;
    const bool ende = event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier;
    const int vorher = textCursor().position();
    ZeilenMemo::keyPressEvent(event);
    if (ende) {
        emit zeilenEnde();
    }
    if (!schritt && !anfang) {
        return;
    }
    const auto richtung =
        event->key() == Qt::Key_Left ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter;
    const auto anker = (event->modifiers() & Qt::ShiftModifier) != 0 ? QTextCursor::KeepAnchor
                                                                     : QTextCursor::MoveAnchor;
    QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    // A blank at the caret is the one a screen reader would say; the line's end is never one.
    while (cursor.position() < text.size() && text.at(cursor.position()) == u' ' &&
           cursor.movePosition(richtung, anker)) {
    }
    setTextCursor(cursor);
    // A caret that stays where it was is said by nothing.
    if (anker == QTextCursor::MoveAnchor && cursor.position() != vorher) {
        emit zeichenSchritt();
    }
}
