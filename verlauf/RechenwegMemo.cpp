// SPDX-License-Identifier: GPL-3.0-or-later
#include "RechenwegMemo.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QString wortFuer(Art art) {
    const std::string wort = zeilenart(art);
    return QString::fromUtf8(wort.data(), static_cast<qsizetype>(wort.size()));
}

// Each line after its kind's word, the words padded to the longest of them and two blanks.
QString rechenwegText(const std::vector<Zeile>& zeilen) {
    qsizetype breite = 0;
    for (const Zeile& zeile : zeilen) {
        breite = std::max(breite, wortFuer(zeile.art).size());
    }
    QStringList text;
    for (const Zeile& zeile : zeilen) {
        text.append(
            wortFuer(zeile.art).leftJustified(breite + 2) +
            QString::fromUtf8(zeile.text.data(), static_cast<qsizetype>(zeile.text.size())));
    }
    return text.join(u'\n');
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

RechenwegMemo::RechenwegMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("RechenwegMemo"));
    setAccessibleName(QStringLiteral("Rechenweg"));
    setPlaceholderText(QStringLiteral("Kein Rechenweg"));
    // A working wrapped at the edge would break its columns, and a screen reader's line would no
    // longer be one line of the working.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only, yet with a caret, so that the keyboard (and a screen reader with it) goes line
    // by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFont(fixedFamily());
}

void RechenwegMemo::zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart,
                           int basis) {
    setPlainText(rechenwegText(rechenweg(zahl1, zahl2, rechenart, basis)));
}

void RechenwegMemo::leeren() {
    clear();
}
