// SPDX-License-Identifier: GPL-3.0-or-later
// What the result field's tooltip says, and a screen reader with it: the whole text, which the
// field may be too narrow to show, for a number how many digits it has, and the result's value
// in every other base from 2 to 10. One line each.
#pragma once

#include <QString>

// basis is the base the result was worked in. A message gets neither digits nor other bases.
QString ergebnisTooltip(const QString& ergebnis, int basis);

// What a screen reader says of the result beside its name and text: for a number how many digits
// it has, and the base it was worked in ("40 Stellen, Basis 10"); for a quotient the base alone;
// for a message nothing.
QString ergebnisBeschreibung(const QString& ergebnis, int basis);

// A base as the window names it: "Basis 8".
QString basisName(int basis);
