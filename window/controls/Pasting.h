// SPDX-License-Identifier: GPL-3.0-or-later
// What the fields take from the clipboard, and the ways there from a line edit's menu and its
// middle button. Qt's own paste cuts a text to the field's length and drops silently what its
// check refuses; the fields take a pasted text whole, by the rule they type by, or refuse it with
// a reason.
#pragma once

#include <QClipboard>
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QMouseEvent;

// The clipboard's text without the blanks and line breaks around it, which copying from a
// terminal or a document brings along; nothing when its owner does not answer within about a
// second.
QString pastedText(QClipboard::Mode mode);

// Why a paste took nothing when the clipboard's owner did not answer.
QString unansweredReason();

// A field's rule for an edit: the characters from position on, length of them, give way to text,
// or nothing changes. Returns whether the text was taken.
using TakeText = std::function<bool(int position, int length, const QString& text)>;
// How a field refuses an edit, with the reason.
using Refuse = std::function<void(const QString& reason)>;

// The clipboard's text in place of the field's selection, or at its caret, by the field's rule.
// An empty paste without a selection is no edit at all. A clipboard whose owner does not answer
// within about a second is refused, so that the window does not stand still for Qt's 15 s, and
// the field tells why.
void pasteInto(const QLineEdit& field, QClipboard::Mode mode, const TakeText& byRule,
               const Refuse& refuse);

// Whether the release is the middle button's, which pastes the X selection into the editable
// field where the press put the caret; then it has pasted, by the field's rule.
bool pastedSelection(QLineEdit& field, const QMouseEvent& release, const TakeText& byRule,
                     const Refuse& refuse);

// The paste entry of the field's standard menu runs paste instead of Qt's paste. The entry is
// found by its text, the key after a tab.
void pasteThrough(QMenu* menu, QLineEdit* field, const std::function<void()>& paste);
