// SPDX-License-Identifier: GPL-3.0-or-later
#include "EightBit.h"

std::string toEightBit(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // Converted one by one rather than with toLatin1(), whose replacement for characters it
        // cannot encode is not something a digit check should depend on.
        const char16_t code = c.unicode();
        bytes.push_back(code <= 0xFF ? static_cast<char>(static_cast<unsigned char>(code))
                                     : noLatin1Byte);
    }
    return bytes;
}

QString fromEightBit(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
