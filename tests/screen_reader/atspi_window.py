# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI clients of the tests share: finding the calculator's window and its controls
on the accessibility bus, and waiting on that bus without blocking its messages."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WINDOW = "Quadrivelmontaxier"
# The Verlauf's window, as a screen reader names it: its title with a pause for the dash.
VERLAUF_WINDOW = "Verlauf, Quadrivelmontaxier"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump_until(condition, seconds):
    """Dispatches D-Bus messages (and so any listener) until condition() holds or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        if not context.iteration(False):
            time.sleep(0.02)
    return True


def find_window(name=WINDOW):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is None:
            continue
        for j in range(application.get_child_count()):
            child = application.get_child_at_index(j)
            if child is not None and child.get_name() == name:
                return child
    return None


def wait_for_window(seconds=15, name=WINDOW):
    if not pump_until(lambda: find_window(name) is not None, seconds):
        fail(f"no window named '{name}' on the AT-SPI desktop")
    return find_window(name)


def descendants(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def controls_by_name(window, names):
    """The first control of each name below the window; fails naming those it does see."""
    controls = {}
    for child in descendants(window):
        controls.setdefault(child.get_name(), child)
    for name in names:
        if name not in controls:
            fail(f"no control named '{name}'; names seen: {sorted(controls)}")
    return controls


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def texts_when(controls, wanted, seconds):
    """The texts of the controls named in wanted, once they are the wanted ones or time is up."""
    seen = {}
    pump_until(lambda: seen.update({name: text_of(controls[name]) for name in wanted}) or
               seen == wanted, seconds)
    return seen


def text_listener(on_event, events, type_into_zahl1):
    """Registers on_event for text changes. The program learns of a new listener asynchronously:
    one key at a time into Zahl 1 until its text event reaches events, whose entries name their
    source second; from then on every event of the program reaches the listener."""
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-changed")
    for _ in range(20):
        type_into_zahl1()
        if pump_until(lambda: any(e[1] == "Zahl 1" for e in events), 0.5):
            return listener
    fail("no text event at all from 'Zahl 1' while typing into it: bridge not active?")
