// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts as the arithmetic's 8-bit strings, and back, for the window's controls and
// the Verlauf alike.
#pragma once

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
