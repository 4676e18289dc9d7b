// SPDX-License-Identifier: GPL-3.0-or-later
// A key with Ctrl types nothing in a field: Qt's line edit passes it on to the window, as it
// passes on Return, unless it is one of the line edit's own keys (Ctrl+V). On the keypad,
// though, the line edit types its character even with Ctrl; the fields pass that on too, so
// that the window's command keys are the same on both keyboards.
#pragma once

class QKeyEvent;

bool isCtrlKeypadCharacter(const QKeyEvent& event);
