// SPDX-License-Identifier: GPL-3.0-or-later
// The base field: a spin box that reports only values within its bounds, takes digits, signs and
// decimal separators as they are typed, refuses every other character with a beep and its
// reason, shown at once under the field and kept as its tooltip until the text changes, takes a
// pasted text and an input method's by the same rule, whole or not at all, keeps an unfinished
// text while a popup or another window has the focus, passes Return, Enter and the Ctrl keys on
// to the window, turns with the mouse wheel only while it has the keyboard focus and repeats a
// held arrow after 400 ms, then every 100 ms.
#pragma once

#include "FailureMark.h"

#include <QClipboard>
#include <QSpinBox>

class QContextMenuEvent;
class QEvent;
class QFocusEvent;
class QKeyEvent;
class QObject;
class QWheelEvent;

class SpinEdit : public QSpinBox {
    Q_OBJECT

  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    static constexpr int repeatDelayMs = 400;
    static constexpr int repeatIntervalMs = 100;

    // Puts the text back to the given base, whatever unfinished text the user left.
    void showBase(int base);

    // A sign or a decimal separator is taken like a digit, and stands until the next command or
    // the field's loss of focus puts the base back; no base is read from such a text.
    QValidator::State validate(QString& text, int& position) const override;
    // Such a text is put back to the base in force, never read as a base.
    void fixup(QString& text) const override;

    // The editor, for a screen reader to read.
    using QSpinBox::lineEdit;

    // Every edit that is no typing comes through here, a paste or a screen reader's edit:
    // the characters from position on, length of them, give way to text, if the field takes the
    // text that makes, as it would take it typed; else the whole edit is refused, with a beep and
    // the field's reason, and the text stays. Returns whether the text was taken.
    bool takeText(int position, int length, const QString& text);

  signals:
    // After showBase changed the text that the user left.
    void basePutBack(int base);

  protected:
    // An input method's text replaces only what of its range lies within the text.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A popup, its own menu among them, or another window has the focus only for a while, and
    // the field stays the one the window's keys go to: what the user was typing stands until the
    // focus goes to another control.
    void focusOutEvent(QFocusEvent* event) override;
    // The editor's middle click, which would paste past the field's rule. (Qt's spin box takes
    // no drop.)
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The beep, and the reason shown at the field as an operand field shows its own.
    void refuseInput();
    void refuseFor(const QString& reason);
    // Whether the field takes this text, as it would take it typed, the caret after the edit.
    bool takes(QString text, int caret) const;
    void pasteFrom(QClipboard::Mode mode);

    FailureMark failure;
};
