// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a user presses beside the characters: editing and moving, Return, Tab, F1, the
// window's Ctrl and Alt keys, the commands' keypad keys.
#pragma once

#include <QString>
#include <Qt>

#include <array>

// One row of the table below: what is pressed, and how a step is named when a check fails.
struct Key {
    Qt::Key key;
    // Tells apart keys that share a code: Ctrl+Plus and Ctrl+keypad Plus are both Key_Plus and
    // differ only in KeypadModifier. The checks of the list keys compare the whole value, so Alt+1
    // counts only with Alt alone.
    Qt::KeyboardModifiers modifiers;
    // Read as Latin-1 for the step's name, so it must not be null; it has no part in which key is
    // pressed.
    const char* name;
};

// The window fuzzer picks a row by an index drawn from its input, with the table's size as the
// bound, so adding, removing or moving a row can change which keys a kept input presses. The 40
// must follow the number of rows: one row too many does not compile, one too few leaves a last
// entry with key 0 and a null name. A new key that types a character without Ctrl or Alt also
// needs its case in keyText, or it is pressed with no text.
inline constexpr std::array<Key, 40> keys = {{
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_S, Qt::AltModifier, "Alt+S"},
    {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
    {Qt::Key_1, Qt::AltModifier, "Alt+1"},
    {Qt::Key_2, Qt::AltModifier, "Alt+2"},
    {Qt::Key_Plus, Qt::ControlModifier, "Ctrl+Plus"},
    {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+Minus"},
    {Qt::Key_Asterisk, Qt::ControlModifier, "Ctrl+*"},
    {Qt::Key_Slash, Qt::ControlModifier, "Ctrl+/"},
    {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad Plus"},
    {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad Minus"},
    {Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad *"},
    {Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad /"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Plus, Qt::NoModifier, "Plus"},
    {Qt::Key_Asterisk, Qt::KeypadModifier, "keypad *"},
}};

// The text a key brings along, as a keyboard gives it.
QString keyText(const Key& key);
