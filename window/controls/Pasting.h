// SPDX-License-Identifier: GPL-3.0-or-later
// What the fields take from the clipboard, and the way there from a line edit's menu. Qt's own
// paste cuts a text to the field's length and drops silently what its check refuses; the fields
// take a pasted text whole, by the rule they type by, or refuse it with a reason.
#pragma once

#include <QClipboard>
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;

// The clipboard's text without the blanks and line breaks around it, which copying from a
// terminal or a document brings along.
QString pastedText(QClipboard::Mode mode);

// The paste entry of the field's standard menu runs paste instead of Qt's paste. The entry is
// found by its text, the key after a tab.
void pasteThrough(QMenu* menu, QLineEdit* field, const std::function<void()>& paste);
