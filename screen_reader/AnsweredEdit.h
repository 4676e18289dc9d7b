// SPDX-License-Identifier: GPL-3.0-or-later
// A control that a screen reader edits, and that says whether the edit was taken. Qt's
// editable text interface returns nothing, so its bridge tells the screen reader of every edit
// that it was made, also of one the control refused.
#pragma once

#include <QString>

class AnsweredEdit {
  public:
    // The text from startOffset to endOffset gives way to text, or the control refuses it and
    // keeps its own; whether it was taken.
    virtual bool takeEdit(int startOffset, int endOffset, const QString& text) = 0;
    // What a copy of the range puts on the clipboard: the characters shown there, whatever
    // words a screen reader is given for them.
    virtual QString copiedText(int startOffset, int endOffset) const = 0;

  protected:
    AnsweredEdit() = default;
    ~AnsweredEdit() = default;
    AnsweredEdit(const AnsweredEdit&) = default;
    AnsweredEdit& operator=(const AnsweredEdit&) = default;
};
