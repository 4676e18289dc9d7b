#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the screen reader while the Verlauf's selection moves: two entries made with real X keys,
its window opened, then Down, Up and Down in its list, each entry shown the first time or again.
Each time, each of the three texts ("Alle Basen", "Rechenweg", "Umrechnung") must report its
change as an object:text-changed:delete of all that its text interface read before, then an
insert of all that it reads now, from offset 0, so that a screen reader that follows the events
holds the text it would read.

Run by tests/screen_reader/screen_reader_test.sh, as the result's listener is. Exit 0 on
success."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
from atspi_window import (VERLAUF_WINDOW, controls_by_name, fail, pump_until,  # noqa: E402
                          text_listener, text_of, wait_for_window)
from result_listener import keys, type_text  # noqa: E402

TEXTS = ["Alle Basen", "Rechenweg", "Umrechnung"]
EVENT_WAIT = 5.0


def main():
    window = wait_for_window()
    events = []  # (type, source name, start offset, length, text)

    def on_event(event):
        text = event.any_data if isinstance(event.any_data, str) else None
        events.append((event.type.rsplit(":", 1)[1], event.source.get_name(), event.detail1,
                       event.detail2, text))

    listener = text_listener(on_event, events, lambda: keys("1"))

    for sign in ("ctrl+plus", "ctrl+asterisk"):
        keys("ctrl+a")
        type_text("12")
        keys("Tab")
        type_text("3")
        keys("shift+Tab", sign)
    keys("ctrl+h")
    verlauf = wait_for_window(name=VERLAUF_WINDOW)
    pump_until(lambda: False, 0.5)
    controls = controls_by_name(verlauf, TEXTS)
    read = {name: text_of(controls[name]) for name in TEXTS}

    for step, key in enumerate(["Down", "Up", "Down"]):
        label = f"{key} ({'first time' if step == 0 else 'shown before'})"
        del events[:]
        keys(key)

        def told():
            return all(any(e[0] == "insert" and e[1] == name for e in events) for name in TEXTS)

        if not pump_until(told, EVENT_WAIT):
            fail(f"{label}: not every text reported its change; events: {events}")
        pump_until(lambda: False, 0.3)
        for name in TEXTS:
            now = text_of(controls[name])
            if now == read[name]:
                fail(f"{label}: '{name}' reads as before: '{now}'")
            changes = [(e[0], e[2], e[3], e[4]) for e in events if e[1] == name]
            wanted = [("delete", 0, len(read[name]), read[name]), ("insert", 0, len(now), now)]
            if changes != wanted:
                fail(f"{label}: '{name}' reported {changes}, expected {wanted}")
            read[name] = now
        print(f"ok: {label}: the three texts reported what they read now")

    listener.deregister("object:text-changed")


if __name__ == "__main__":
    main()
