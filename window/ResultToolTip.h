// SPDX-License-Identifier: GPL-3.0-or-later
// What the result field's tooltip says, and a screen reader with it: the whole text, which the
// field may be too narrow to show, how many digits a number has, the base it was worked in, and
// the key for the Verlauf, which shows the result in every other base.
#pragma once

#include <QString>

// "40 Stellen, Basis 10"; a quotient with remainder gets the base alone, a message "Meldung".
// basis is the base the result was worked in.
QString ergebnisBeschreibung(const QString& ergebnis, int basis);

// The whole text, its description and the hint at the Verlauf, one line each; before the first
// result, the hint alone.
QString ergebnisTooltip(const QString& ergebnis, int basis, const QString& verlaufHinweis);
