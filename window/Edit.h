// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit whose text the calculator reads and writes as 8-bit strings.
#pragma once

#include <QLineEdit>
#include <QString>

#include <string>

// The byte that stands for every character without a Latin-1 code. It is no digit of any base,
// so such a character fails the digit check like every other non-digit.
inline constexpr char noLatin1Byte = '?';
static_assert(noLatin1Byte < '0' || noLatin1Byte > '9');

// One byte per UTF-16 unit: Latin-1 characters keep their code, all others become noLatin1Byte.
std::string toEightBit(const QString& text);

// Bytes read as Latin-1, so every byte comes back as the character it was read from.
QString fromEightBit(const std::string& bytes);

class Edit : public QLineEdit {
    Q_OBJECT

  public:
    explicit Edit(QWidget* parent = nullptr);

    std::string text8() const { return toEightBit(text()); }
    // As the platform's edit control does: a text that differs is written and then shown from its
    // first character, caret there and nothing selected; an equal text is not written at all, so
    // the field's undo history and caret stay as they were.
    void setText8(const std::string& bytes);
};
