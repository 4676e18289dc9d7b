// SPDX-License-Identifier: GPL-3.0-or-later
// A control's actions run by their keys in the order the keys were typed. Qt matches a
// shortcut as soon as its key is pressed, while a screen reader that listens for keys holds the
// keys typed before it: five Downs and Alt+1, typed fast, took the entry only two Downs away.
// The keys stay the actions' shortcuts, so that the menu names them.
#pragma once

class QWidget;

// Each key of one of the control's actions comes to it as a key, after those typed before, and
// triggers its action there.
void runActionsAsKeys(QWidget* control);
