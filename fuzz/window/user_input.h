// SPDX-License-Identifier: GPL-3.0-or-later
// A user's input as it reaches the window on a desktop: keys through the window system, where Qt
// matches its shortcuts before the focused control sees a key; a paste by its key; a drop; the
// text an input method commits; a screen reader's edit through the control's accessible
// interface; a mouse click.
#pragma once

#include <QString>
#include <Qt>

class QWidget;
class QWindow;

void pressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {});
// The menu key: the platform turns it into a request for the focused control's context menu.
void pressMenuKey(QWidget* focus);
// One character typed: the key that gives it, with its text.
void typeCharacter(QWindow* window, const QString& character);
// The text onto the clipboard, then Ctrl+V, or Shift+Insert.
void paste(QWindow* window, const QString& text, bool shiftInsert);
// Dragged in from elsewhere and dropped x pixels from the field's left edge.
void drop(QWidget* field, int x, const QString& text);
// An input method's composition ends with text, in place of replaceLength units from
// replaceFrom (relative to the caret), if the control takes an input method at all.
void commit(QWidget* focus, const QString& text, int replaceFrom, int replaceLength);

enum class ScreenReaderEdit { insert, remove, replace, setValue };
// Through the control's editable text interface, as a screen reader edits; false where the
// control has none.
bool screenReaderEdit(QWidget* control, ScreenReaderEdit kind, int start, int end,
                      const QString& text);

// A click with the left button x pixels from the widget's left edge, halfway down.
void click(QWindow* window, QWidget* widget, int x);

// A modal box (F1's list of keys) closed by its Escape, so that the window takes keys again;
// whether none is left open.
bool closeBoxes();

// A context menu by the menu key: the fields' own menus stay open while the window goes on, the
// others run their own loop, so entry (counted from 0) is chosen from within, by Down and
// Return; the Verlauf's "Verlauf leeren" asks its question in a loop of its own, answered by a
// click on "Leeren" if yes, else on "Abbrechen".
void chooseFromMenu(QWidget* focus, int entry, bool yes);
