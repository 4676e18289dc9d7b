// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's lists as a screen reader meets them. Qt tells a screen reader of the list's
// current entry only when the current entry changes while the list has the focus; a list that takes
// the focus is reported alone, and a screen reader then names the list and its size but no entry.
#pragma once

class QListWidget;
class QObject;

// When a list of the application (the Verlauf, the list of keys) takes the focus, its current
// entry is reported as focused too, so that it is read in its spoken words (the item's accessible
// text) right after the list's name. The filter is owned by parent.
void reportCurrentEntryOnFocus(QObject* parent);

// The list's current entry reported as focused now, if the list has the focus: for whoever
// reports the list's focus again itself, after it.
void reportCurrentEntry(QListWidget* list);
