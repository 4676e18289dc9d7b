#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens for every key of the desktop as a screen reader does, until it is ended.

Registered so, the listener makes Qt's accessibility bridge hold each key event of the program
until the registry has asked the listener about it and answered. It lets every key go on to the
program, as a screen reader lets a digit go, but takes a while to answer, as a screen reader does
that looks at each key: the answer time in milliseconds is the first argument; a client may set
another by writing it into the file named by the second argument, which is read before each key.
Each key it was asked about is written on standard output, one line each, after the line "ready".

Needs DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports a screen reader."""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def main():
    answer_ms = sys.argv[1]
    answer_file = sys.argv[2]

    def on_key(event):
        nonlocal answer_ms
        if os.path.exists(answer_file):
            with open(answer_file, encoding="utf-8") as chosen:
                answer_ms = chosen.read().strip() or answer_ms
        time.sleep(float(answer_ms) / 1000)
        print(event.event_string or "(modifier)", flush=True)
        return False  # not consumed

    listener = Atspi.DeviceListener.new(on_key)
    # Every combination of Shift, Shift Lock, Control, Alt and Meta, as a screen reader registers:
    # the registry matches a listener's modifiers exactly.
    for mask in range(32):
        Atspi.register_keystroke_listener(
            listener, None, mask,
            (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT),
            Atspi.KeyListenerSyncType.SYNCHRONOUS | Atspi.KeyListenerSyncType.CANCONSUME)
    # Qt's bridge offers its keys to the registry only while some event listener is registered.
    events = Atspi.EventListener.new(lambda event: None)
    events.register("object:text-changed")
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
