// SPDX-License-Identifier: GPL-3.0-or-later
// The result field's context menu: the field's own entries, then the window's entries for the
// result.
#pragma once

class QAction;
class QLineEdit;

void addToContextMenu(QLineEdit* field, QAction* action);
