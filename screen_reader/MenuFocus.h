// SPDX-License-Identifier: GPL-3.0-or-later
// A context menu takes the keyboard focus from the window it opens over, and gives it back when
// it closes. Qt's bridge tells a screen reader of each as the window's activation (the window
// counts as active while its menu is open), and the screen reader reads the window's title and
// role after the menu's first entry, or when the menu closes, in place of the control the focus
// is back in.
#pragma once

// From now on, for every window of the application: a menu's coming and going is no window's
// activation, and once the menu is closed the screen reader hears the control that has the focus;
// every menu's entries are heard, also those of a menu made again of the same actions, and a
// menu opened by a click is heard as it opens.
void keepMenusFromActivatingWindows();
