// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a check's verdict, as the Verlauf shows them below the working and the way, and
// as a screen reader says them: the place first, then the column's or the step's numbers in the
// base's own digits, then the likely mistake. "Stelle 3: 4 + 3 + 1 aus dem Übertrag = 1 3, also
// 3 schreiben, 1 übertragen. Übertrag vergessen?"
#pragma once

#include "pruefen.h"

#include <QString>

struct Pruefwort {
    QString gezeigt;
    // The same in words and pauses, the numbers of a base other than 10 digit by digit: "Stelle
    // 3, 4 plus 3 plus 1 aus dem Übertrag ist 1 3, …".
    QString gesprochen;
};

Pruefwort pruefwort(const Urteil& urteil);

// Why a field takes no text this long: "Höchstens 1680 Zeichen".
QString antwortZuLangGrund();
