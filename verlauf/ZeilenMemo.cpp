// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZeilenMemo.h"

#include <QStringList>
#include <QTextOption>

ZeilenMemo::ZeilenMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Read-only still lets the keyboard move, select and copy, as in the result field.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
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

qsizetype ZeilenMemo::zeileMit(int offset, int& start) const {
    start = 0;
    for (qsizetype nummer = 0; nummer < angezeigt.size(); ++nummer) {
        const int ende = start + static_cast<int>(angezeigt.at(nummer).text.size());
        // The line break belongs to the line it ends.
        if (offset >= start && offset <= ende) {
            return nummer;
        }
        start = ende + 1;
    }
    return -1;
}

std::pair<int, int> ZeilenMemo::zeileBei(int offset) const {
    int start = 0;
    const qsizetype nummer = zeileMit(offset, start);
    if (nummer < 0) {
        return {-1, -1};
    }
    const int ende = start + static_cast<int>(angezeigt.at(nummer).text.size());
    return {start, nummer + 1 < angezeigt.size() ? ende + 1 : ende};
}

QString ZeilenMemo::gesprocheneZeile(int offset) const {
    int start = 0;
    const qsizetype nummer = zeileMit(offset, start);
    return nummer < 0 ? QString() : angezeigt.at(nummer).gesprochen;
}
