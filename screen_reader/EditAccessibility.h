// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the calculator's edit fields: Qt's own line-edit interface
// reports an empty attribute run, and a screen reader that reads a field run by run then stops
// after the first character ("21" is heard as "2"). This interface reports one run over the
// whole text, and it never lets a screen reader edit a read-only field.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class Edit;

// Makes every Edit report the interface above.
void installEditAccessibility();

// Keeps the selection changes of a change of focus to the field itself.
void keepFocusChangeQuiet(Edit* edit);
// Whether this Qt lets keepFocusChangeQuiet do so: it needs a private part of Qt's line edit.
bool focusChangeCanBeQuiet(const Edit& edit);

// Each field's description names the commands' shortcuts, which a screen reader reads when the
// field takes the focus: the buttons' names with their shortcuts (their own descriptions).
void describeCommandKeys(const QList<QWidget*>& fields, const QList<QAbstractButton*>& commands);
