// SPDX-License-Identifier: GPL-3.0-or-later
// The base field: a spin box that reports only values within its bounds, takes digits, signs and
// decimal separators as they are typed, refuses every other character with a beep and its
// reason, passes Return and Enter on to the window, turns with the mouse wheel only while it has
// the keyboard focus and repeats a held arrow after 400 ms, then every 100 ms.
#pragma once

#include <QSpinBox>

class QEvent;
class QKeyEvent;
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

  signals:
    // After showBase changed the text that the user left.
    void basePutBack(int base);

  protected:
    // An input method's text replaces only what of its range lies within the text.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
