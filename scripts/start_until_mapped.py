#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program and times it until its window of the given title is mapped, by the X
server's own map event: only a window created after the launch, by the launched process
(_NET_WM_PID), counts, so that another window of that title, of an earlier run say, does not end
the wait; and nothing is polled, so that no process started for a look costs the program time.
Then, after a moment for the first painting, which belongs to the start as well, reads the
program's resident memory and ends it.

Prints "<milliseconds until mapped> <resident KiB>". Needs python3-xlib and $DISPLAY.

    start_until_mapped.py TITLE PROGRAM [ARGUMENT...]
"""

import os
import select
import subprocess
import sys
import time

from Xlib import X, display, error

# What the first painting takes after the map, on a quiet machine well within.
PAINTING_SECONDS = 0.3
# How long a start may take at all before the run counts as failed.
GIVE_UP_SECONDS = 30


def fail(message):
    print(f"start_until_mapped.py: {message}", file=sys.stderr)
    sys.exit(1)


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail(f"no VmRSS for {pid}")
    return 0


def main():
    if len(sys.argv) < 3:
        fail("usage: start_until_mapped.py TITLE PROGRAM [ARGUMENT...]")
    title = sys.argv[1].encode()
    connection = display.Display()
    root = connection.screen().root
    pid_atom = connection.intern_atom("_NET_WM_PID")
    name_atom = connection.intern_atom("_NET_WM_NAME")
    utf8_atom = connection.intern_atom("UTF8_STRING")
    # Every window made on the root from now on, the program's among them, is told of.
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    started = time.monotonic_ns()
    program = subprocess.Popen(sys.argv[2:], stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_QPA_PLATFORM="xcb"))

    def is_the_window(window):
        try:
            pid = window.get_full_property(pid_atom, X.AnyPropertyType)
            name = window.get_full_property(name_atom, utf8_atom)
        except error.XError:
            return False  # gone again
        return (pid is not None and list(pid.value) == [program.pid]
                and name is not None and bytes(name.value) == title)

    def watch(window):
        """Asks for the window's own map event wherever the window manager puts it; True when
        it is mapped already."""
        try:
            window.change_attributes(event_mask=X.StructureNotifyMask)
            return window.get_attributes().map_state != X.IsUnmapped
        except error.XError:
            return False

    try:
        mapped = wait_for_map(connection, root, program, is_the_window, watch)
        time.sleep(PAINTING_SECONDS)
        resident = resident_kib(program.pid)
    finally:
        program.terminate()
        program.wait()
    print(f"{(mapped - started) / 1e6:.1f} {resident}")


def wait_for_map(connection, root, program, is_the_window, watch):
    """The monotonic time in ns at which the program's window was mapped."""
    mapped = None
    deadline = time.monotonic() + GIVE_UP_SECONDS
    while mapped is None:
        if program.poll() is not None:
            fail(f"{sys.argv[2]} ended before its window was mapped")
        if time.monotonic() > deadline:
            fail(f"no window '{sys.argv[1]}' of {sys.argv[2]} mapped in {GIVE_UP_SECONDS} s")
        if connection.pending_events() == 0:
            # Waits for the next event; now and then it looks whether the program still runs.
            select.select([connection], [], [], 0.5)
        while connection.pending_events() > 0 and mapped is None:
            event = connection.next_event()
            now = time.monotonic_ns()
            if event.type == X.CreateNotify and event.parent == root:
                if watch(event.window) and is_the_window(event.window):
                    mapped = now
            elif event.type == X.MapNotify and is_the_window(event.window):
                mapped = now
    return mapped


if __name__ == "__main__":
    main()
