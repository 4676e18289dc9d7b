// SPDX-License-Identifier: GPL-3.0-or-later
// A field's text as the window writes it, not its user: the user's place in the field goes with
// the text it was in.
#pragma once

class QLineEdit;
class QString;

// A text that differs is written with nothing selected; in an editable field the caret goes to
// the end, where typing goes on, and a read-only field shows its text from the first character,
// caret there. An equal text is not written at all, so the field's undo history and caret stay
// as they were. Returns whether the text was written.
bool writeText(QLineEdit& field, const QString& text);
