// SPDX-License-Identifier: GPL-3.0-or-later
// What the result field's tooltip says, and a screen reader with it: the whole text, which the
// field may be too narrow to show, how many digits a number has, the base it was worked in, and
// the key for the Verlauf, which shows the result in every other base.
#pragma once

#include "ausgang.h"

#include <QString>

// What a screen reader says of the result beside its name and text: for a number how many digits
// it has, and the base it was worked in ("40 Stellen, Basis 10"); for a quotient the base alone;
// for a message nothing.
QString ergebnisBeschreibung(const Ausgang& ausgang);

// The whole text, its description and the hint at the Verlauf, one line each; before the first
// result, the hint alone.
QString ergebnisTooltip(const Ausgang& ausgang, const QString& verlaufHinweis);
