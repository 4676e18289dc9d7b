// What the result field's tooltip says, and a screen reader with it: the whole text, which the
// field may be too narrow to show, and for a number how many digits it has. One line each, so
// that more lines can follow.
#pragma once

#include <QString>

QString ergebnisTooltip(const QString& ergebnis);
