#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the screen reader: reads the calculator's controls through AT-SPI, registers for text
events, runs commands with real X keys and checks that every new result reaches the listener as
an object:text-changed event of the "Ergebnis" field carrying exactly that text, and that the
same result again changes nothing there; that each command's outcome, the same one again too,
is shown once as a notification, the only way a screen reader hears of it; and that the Verlauf's
list, opened, is focused before its current entry, which a screen reader then reads as where the
user is.

Needs DISPLAY and DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports a screen
reader, and the calculator started there with the focus in Zahl1Edit. Exit 0 on success."""
import subprocess

from atspi_window import (Atspi, controls_by_name, fail, pump_until, text_listener, text_of,
                          wait_for_window, WINDOW)
from command_cases import CASES, spoken

# Name and AT-SPI role of every control a screen reader user has to find.
CONTROLS = [
    ("Zahl 1", "text"),
    ("Zahl 2", "text"),
    ("Ergebnis", "text"),
    ("Stellenwert", "spin button"),
    ("Summe", "push button"),
    ("Differenz", "push button"),
    ("Produkt", "push button"),
    ("Quotient mit Rest", "push button"),
]
EVENT_WAIT = 5.0
# How long a result that stays as it was is watched for text changes that should not come.
QUIET_WAIT = 1.0


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=20)


def main():
    window = wait_for_window()
    if window.get_role_name() != "frame":
        fail(f"window role is '{window.get_role_name()}', expected 'frame'")
    print(f"ok: window '{WINDOW}' exposed as frame")

    controls = controls_by_name(window, [name for name, _ in CONTROLS])
    for name, role in CONTROLS:
        if controls[name].get_role_name() != role:
            fail(f"'{name}' has role '{controls[name].get_role_name()}', expected '{role}'")
        print(f"ok: '{name}' exposed as {role}")
    for name, read_only in (("Zahl 1", False), ("Zahl 2", False), ("Ergebnis", True)):
        states = controls[name].get_state_set()
        if states.contains(Atspi.StateType.READ_ONLY) != read_only:
            fail(f"'{name}' {'lacks' if read_only else 'has'} the read-only state")
    print("ok: only 'Ergebnis' is read-only")

    events = []  # (type, source name, source role, start offset, text)

    def on_event(event):
        source = event.source
        text = event.any_data if isinstance(event.any_data, str) else None
        events.append((event.type, source.get_name(), source.get_role_name(), event.detail1, text))

    # Registered first, so that once text events arrive the program knows of this one too.
    shown_listener = Atspi.EventListener.new(on_event)
    shown_listener.register("object:state-changed:showing")
    shown_listener.register("object:state-changed:focused")
    listener = text_listener(on_event, events, lambda: keys("1"))
    print("ok: text events of 'Zahl 1' arrive")

    def notifications():
        return [e[1] for e in events
                if e[0] == "object:state-changed:showing" and e[2] == "notification" and e[3] == 1]

    def check_announced(label, expected):
        """The outcome's notification shown once, its name holding the result as it is said."""
        if not pump_until(lambda: notifications(), EVENT_WAIT):
            fail(f"{label}: no notification shown within {EVENT_WAIT:.0f} s")
        pump_until(lambda: False, 0.3)  # a second one that should not come
        shown = notifications()
        if len(shown) != 1 or spoken(expected) not in shown[0]:
            fail(f"{label}: expected one notification saying '{spoken(expected)}', got {shown}")
        print(f"ok: {label}: notification '{shown[0]}' shown")

    ergebnis = controls["Ergebnis"]
    previous = text_of(ergebnis)
    for zahl1, zahl2, command, expected in CASES:
        label = f"{zahl1} {command} {zahl2}"
        # Zahl 1 replaced in place; Tab selects Zahl 2's text, so typing replaces it; back in
        # Zahl 1 for the command, which leaves the focus there.
        keys("ctrl+a")
        type_text(zahl1)
        keys("Tab")
        type_text(zahl2)
        keys("shift+Tab")
        pump_until(lambda: False, 0.2)
        del events[:]
        keys(command)

        if expected == previous:
            # The field is not written again, so it reports no change.
            pump_until(lambda: False, QUIET_WAIT)
            seen = [e for e in events if e[1] == "Ergebnis"]
            if seen or text_of(ergebnis) != spoken(expected):
                fail(f"{label}: the same result again changed 'Ergebnis': {seen}, field now "
                     f"'{text_of(ergebnis)}'")
            print(f"ok: {label}: 'Ergebnis' stays '{expected}', unchanged")
            check_announced(label, expected)
            continue

        def inserted():
            return any(e[0] == "object:text-changed:insert" and e[1] == "Ergebnis"
                       and e[3] == 0 and e[4] == expected for e in events)

        if not pump_until(inserted, EVENT_WAIT):
            seen = [e for e in events if e[1] == "Ergebnis"]
            fail(f"{label}: no text-changed:insert of '{expected}' from 'Ergebnis' within "
                 f"{EVENT_WAIT:.0f} s; its events: {seen}; field now '{text_of(ergebnis)}'")
        pump_until(lambda: False, 0.3)  # anything that would follow the insert
        result_events = [e for e in events if e[1] == "Ergebnis"]
        if any(e[2] != "text" for e in result_events):
            fail(f"{label}: event from an 'Ergebnis' that is no text object: {result_events}")
        # The old text leaves first, so a screen reader never joins it with the new one.
        changes = [(e[0].rsplit(":", 1)[1], e[3], e[4]) for e in result_events]
        wanted = ([("delete", 0, previous)] if previous else []) + [("insert", 0, expected)]
        if changes != wanted:
            fail(f"{label}: expected the text changes {wanted}, got {changes}")
        # The events carry the shown text, the text interface the digits one by one.
        if text_of(ergebnis) != spoken(expected):
            fail(f"{label}: field reads '{text_of(ergebnis)}' through AT-SPI, expected "
                 f"'{spoken(expected)}'")
        print(f"ok: {label}: 'Ergebnis' announced '{expected}'")
        check_announced(label, expected)
        previous = expected

    del events[:]
    keys("ctrl+h")

    def focused():
        return [(e[2], e[1]) for e in events
                if e[0] == "object:state-changed:focused" and e[3] == 1]

    if not pump_until(lambda: any(role == "list item" for role, _ in focused()), EVENT_WAIT):
        fail(f"Verlauf opened: no entry focused within {EVENT_WAIT:.0f} s; focus: {focused()}")
    pump_until(lambda: False, 0.5)  # a later focus that would take the entry's place
    order = focused()
    roles = [role for role, _ in order]
    if roles[-1] != "list item" or "list" not in roles[:-1]:
        fail(f"Verlauf opened: the list's focus, then its entry's, expected; got {order}")
    print(f"ok: Verlauf opened: focus {order}")

    listener.deregister("object:text-changed")
    shown_listener.deregister("object:state-changed:showing")
    shown_listener.deregister("object:state-changed:focused")


if __name__ == "__main__":
    main()
