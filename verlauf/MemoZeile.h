// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a read-only memo as it is shown and as a screen reader says it.
#pragma once

#include <QString>

struct MemoZeile {
    QString text;
    QString gesprochen; // the same words, its digits one by one where they are no decimal number

    bool operator==(const MemoZeile&) const = default;
};
