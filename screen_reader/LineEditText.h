// SPDX-License-Identifier: GPL-3.0-or-later
// The text interface of a one-line field, as a screen reader reads and edits it: the calculator's
// edit fields and the base field's editor. Qt's own line-edit interface reports an empty
// attribute run, and a screen reader that reads a field run by run then stops after the first
// character ("21" is heard as "2"); it also loops for ever when asked for the word at the end.
#pragma once

#include "MemoZeile.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include "TextBoundary.h"

class QLineEdit;

class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
  public:
    // Text interface.
    void selection(int index, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int index) override;
    void setSelection(int index, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editable text interface: a deletion or insertion is a replacement, which each control
    // makes by its own rule (the fields' length limit and check, the base field's bounds).
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override = 0;

    // The shown characters that the spoken range stands for.
    QString shownText(int startOffset, int endOffset) const;

  protected:
    virtual QLineEdit* line() const = 0;
    // The field's text as a screen reader gets it, with every shown place in it: the shown text
    // itself, unless a field says its digits one by one. Offsets of the interface are places in
    // these words; the field's caret, selection and editing stay the shown ones, carried over.
    virtual MemoZeile spoken() const;
    // A shown offset within the text, its ends included.
    int clamped(int offset) const;
    // The shown place between characters that a spoken one stands for.
    int shownAt(int offset) const;

  private:
    int spokenAt(int shown) const;
    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Relative where,
                  int* startOffset, int* endOffset) const;
};
