// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZeilenMemo.h"

#include <QStringList>
#include <QTextOption>

#include <algorithm>

ZeilenMemo::ZeilenMemo(QWidget* parent, Umbruch umbruch) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Read-only still lets the keyboard move, select and copy, as in the result field.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    if (umbruch == Umbruch::ueberall) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAnywhere);
    } else {
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }
}

void ZeilenMemo::zeigen(const QList<MemoZeile>& zeilen) {
    if (zeilen == angezeigt) {
        return;
    }
    angezeigt = zeilen;
    QStringList texte;
    for (const MemoZeile& zeile : zeilen) {
        texte.append(zeile.text);
    }
    setPlainText(texte.join(u'\n'));
}

QString ZeilenMemo::gesprochenerText() const {
    QStringList texte;
    for (const MemoZeile& zeile : angezeigt) {
        texte.append(zeile.gesprochen);
    }
    return texte.join(u'\n');
}

// Each line's line feed stands at its end in both texts.
int ZeilenMemo::gesprochenBei(int stelle) const {
    int gezeigt = 0;
    int gesprochen = 0;
    for (const MemoZeile& zeile : angezeigt) {
        const auto laenge = static_cast<int>(zeile.text.size());
        if (stelle <= gezeigt + laenge) {
            return gesprochen + zeile.stellen.at(std::max(0, stelle - gezeigt));
        }
        gezeigt += laenge + 1;
        gesprochen += static_cast<int>(zeile.gesprochen.size()) + 1;
    }
    return std::max(0, gesprochen - 1);
}

int ZeilenMemo::gezeigtBei(int gesprochen) const {
    int gezeigt = 0;
    int anfang = 0;
    for (const MemoZeile& zeile : angezeigt) {
        const auto laenge = static_cast<int>(zeile.gesprochen.size());
        if (gesprochen <= anfang + laenge) {
            // The last character whose words start at or before the place.
            const auto spalte = std::upper_bound(zeile.stellen.begin(), zeile.stellen.end(),
                                                 std::max(0, gesprochen - anfang)) -
                                zeile.stellen.begin() - 1;
            return gezeigt + static_cast<int>(std::max<qsizetype>(0, spalte));
        }
        gezeigt += static_cast<int>(zeile.text.size()) + 1;
        anfang += laenge + 1;
    }
    return std::max(0, gezeigt - 1);
}
