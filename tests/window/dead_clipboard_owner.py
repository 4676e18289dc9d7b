#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A clipboard owner that hangs: takes CLIPBOARD and PRIMARY and never answers a request for
them, as a program does that froze after a copy. Prints "owning" once it holds both, and
"lost CLIPBOARD" or "lost PRIMARY" when another program takes one over, so that a test can wait
for that instead of for a time. Needs python3-xlib and $DISPLAY; runs until it is ended.
"""

import sys

from Xlib import X, Xatom, display


def main():
    connection = display.Display()
    window = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    names = {connection.intern_atom("CLIPBOARD"): "CLIPBOARD", Xatom.PRIMARY: "PRIMARY"}
    for selection in names:
        window.set_selection_owner(selection, X.CurrentTime)
    for selection in names:
        if connection.get_selection_owner(selection) != window:
            sys.exit(f"dead_clipboard_owner.py: could not take {names[selection]}")
    print("owning", flush=True)
    while True:
        event = connection.next_event()
        # A SelectionRequest stays unanswered: no SelectionNotify is ever sent.
        if event.type == X.SelectionClear and event.atom in names:
            print(f"lost {names[event.atom]}", flush=True)


if __name__ == "__main__":
    main()
