// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's list as a screen reader meets it. Qt tells a screen reader of the list's current
// entry only when the current entry changes while the list has the focus; a list that takes the
// focus is reported alone, and a screen reader then names the list and its size but no entry.
#pragma once

class QListWidget;

// When the list takes the focus, its current entry is reported as focused too, so that it is read
// in its spoken words (the item's accessible text) right after the list's name.
void reportCurrentEntryOnFocus(QListWidget* list);
