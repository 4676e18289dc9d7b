// SPDX-License-Identifier: GPL-3.0-or-later
// The written working of one result, read-only and selectable, one text line per line of the
// working. Each line starts with the word for its kind, padded so that the working's columns stay
// aligned: a screen reader reading line by line says what a line is before its digits, and a copy
// keeps the words.
#pragma once

#include "rechenweg.h"

#include <QPlainTextEdit>

#include <string>

class QWidget;

class RechenwegMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit RechenwegMemo(QWidget* parent = nullptr);

    // The operands as the command used them; a message (no working) shows as leeren() does.
    void zeigen(const std::string& zahl1, const std::string& zahl2, Rechenart rechenart, int basis);
    void leeren();
};
