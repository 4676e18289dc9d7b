// SPDX-License-Identifier: GPL-3.0-or-later
// A key with Ctrl or Alt types nothing in a field: it is the window's, and the field passes it
// on, as it passes on Return. Qt's line edit types a keypad key with Ctrl, and any character with
// Alt, where it types no other key with them; the fields pass those on themselves, so that the
// window's keys (Ctrl+Plus on either keyboard, Alt+S) reach it, in the order they were typed.
#pragma once

class QKeyEvent;

bool isWindowCharacter(const QKeyEvent& event);
