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

// The base whose digits a field holds, for a screen reader to hear them one by one outside base
// 10, as a number in base 10 and before any base is set.
void setSpokenBase(Edit* field, int base);
int spokenBase(const Edit& field);

// Each operand field's description names the base its digits are read in ("Basis 8"), which a
// screen reader reads when the field takes the focus, kept current with the base field, and the
// base its digits are spoken in.
void describeBaseInForce(const QList<Edit*>& fields, const QSpinBox* base);
