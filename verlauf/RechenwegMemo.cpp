// SPDX-License-Identifier: GPL-3.0-or-later
#include "RechenwegMemo.h"

#include "FesteSchrift.h"

#include <QKeyEvent>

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

// Each line after its kind's word, which stands in the margin.
QList<MemoZeile> rechenwegZeilen(const std::vector<Zeile>& zeilen) {
    QList<MemoZeile> memo;
    for (const Zeile& zeile : zeilen) {
        const QString text = fromUtf8(zeile.text);
        ZeilenBau bau;
        bau.wort(fromUtf8(zeilenart(zeile.art)));
        if (zeile.art == Art::Strich) {
            // A rule is heard as "six box drawing characters"; its word says all there is.
            bau.gesprochenAls(text, {});
        } else {
            if (!text.startsWith(u' ')) {
                bau.gesprochenAls({}, QStringLiteral(" "));
            }
            arbeitSprechen(bau, text);
        }
        memo.append(bau.zeile());
    }
    return memo;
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

QList<MemoZeile> TRechenwegMemo::zeilen(const std::string& zahl1, const std::string& zahl2,
                                        Rechenart rechenart, int basis) {
    return rechenwegZeilen(rechenweg(zahl1, zahl2, rechenart, basis));
}

void TRechenwegMemo::zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                            int basis) {
    ZeilenMemo::zeigen(zeilen(zahl1, zahl2, rechenart, basis));
}

void TRechenwegMemo::leeren() {
    ZeilenMemo::zeigen({});
}

void TRechenwegMemo::keyPressEvent(QKeyEvent* event) {
    const bool schritt = (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) &&
                         (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    ZeilenMemo::keyPressEvent(event);
    if (!schritt) {
        return;
    }
    const auto richtung =
        event->key() == Qt::Key_Right ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter;
    const auto anker = (event->modifiers() & Qt::ShiftModifier) != 0 ? QTextCursor::KeepAnchor
                                                                     : QTextCursor::MoveAnchor;
    QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    // A blank at the caret is the one a screen reader would say; the line's end is never one.
    while (cursor.position() < text.size() && text.at(cursor.position()) == u' ' &&
           cursor.movePosition(richtung, anker)) {
    }
    setTextCursor(cursor);
}
