// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the calculator's edit fields: the text interface of LineEditText,
// its edits going through the field's own, which never edits a read-only field.
#pragma once

#include <QList>

class Edit;
class QSpinBox;

// Makes every Edit report the interface above.
void installEditAccessibility();

// Keeps the selection changes of a change of focus to the field itself.
void keepFocusChangeQuiet(Edit* edit);
// Whether this Qt lets keepFocusChangeQuiet do so: it needs a private part of Qt's line edit.
bool focusChangeCanBeQuiet(const Edit& edit);

// Each operand field's description names the base its digits are read in ("Basis 8"), which a
// screen reader reads when the field takes the focus, kept current with the base field.
void describeBaseInForce(const QList<Edit*>& fields, const QSpinBox* base);
