// SPDX-License-Identifier: GPL-3.0-or-later
// Context menus from the keyboard: Shift+F10 opens the focused control's menu as the Menu key
// does, which Qt leaves to the desktop, and a menu opened either way starts on its first entry,
// so that a screen reader says it at once rather than after the first Down.
#pragma once

class QMenu;
class QObject;

// For every control of the application; owned by parent.
void openContextMenusByKeyboard(QObject* parent);

// The menu's first entry that can be chosen becomes its active one, once the menu is up (its own
// show clears the active entry); a menu that has one already keeps it.
void startOnFirstEntry(QMenu* menu);
