// SPDX-License-Identifier: GPL-3.0-or-later
// What the result field's tooltip says, and a screen reader with it: the whole text, which the
// field may be too narrow to show, for a number how many digits it has, and the result's value
// in every other base from 2 to 10. One line each.
#pragma once

#include <QString>

// basis is the base the result was worked in. A message gets neither digits nor other bases.
QString ergebnisTooltip(const QString& ergebnis, int basis);
