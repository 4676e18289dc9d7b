#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens as a blind user does: drives the calculator with real X keys while Orca runs, and
checks what Orca speaks, read from its debug log (its "SPEECH OUTPUT" lines).

Needs DISPLAY with the calculator's window active, the focus in Zahl 1, and Orca writing its
debug log line by line to the file named as the argument. Exit 0 when all was spoken right."""
import re
import subprocess
import sys
import time

LOG = sys.argv[1]
# The utterance is quoted, followed by the voice (a dict) or nothing.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|$)")
# What Orca echoes of the modifier keys of a shortcut ("+" and "*" need Shift on the X keymap).
KEY_ECHO = re.compile(r"(left|right) (control|shift)")
SHORTCUTS = "Strg+Plus Summe, Strg+Minus Differenz, Strg+* Produkt, Strg+/ Quotient mit Rest."

# Base 8 throughout. Each row: Zahl 1, Zahl 2, command key, all Orca may say beyond the key echo
# (it ends a sentence with a full stop unless it ends with a mark of its own).
# Two rows give the same result in a row: it must be spoken again.
CASES = [
    ("12", "7", "ctrl+plus", "notification Ergebnis: 21."),
    ("12", "7", "ctrl+plus", "notification Ergebnis: 21."),
    ("12", "7", "ctrl+asterisk", "notification Ergebnis: 106."),
    ("100", "7", "ctrl+slash", "notification Ergebnis: 11  Rest 1."),
    ("7", "12", "ctrl+minus", "notification Ergebnis: Zahl 2 > Zahl 1."),
    ("12", "0", "ctrl+slash", "notification Ergebnis: Division durch 0!"),
    ("19", "1", "ctrl+plus", "notification Ergebnis: Eingabe unkorrekt."),
    ("100", "7", "ctrl+minus", "notification Ergebnis: 71."),
]
SPEECH_WAIT = 8.0


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca has spoken so far, and what of it the test has not yet looked at."""

    def __init__(self):
        self.seen = 0

    @staticmethod
    def all():
        with open(LOG, errors="replace") as log:
            return [m.group(1).strip() for line in log for m in [SPOKEN.search(line)] if m]

    def new(self):
        return self.all()[self.seen:]

    def take(self):
        """Everything spoken since the last take."""
        spoken = self.all()
        new, self.seen = spoken[self.seen:], len(spoken)
        return new

    def wait_for(self, utterance, seconds=SPEECH_WAIT):
        deadline = time.monotonic() + seconds
        while utterance not in self.new():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def settle(self, quiet=0.5, seconds=SPEECH_WAIT):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        deadline = time.monotonic() + seconds
        count, since = len(self.all()), time.monotonic()
        while time.monotonic() - since < quiet and time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.all())
            if now != count:
                count, since = now, time.monotonic()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=20)


def check_focus_reading(speech, key, name, text, heard):
    """After `key`, Orca reads the field once: its name and role, its whole text as selected,
    and, in the operand fields, the shortcuts."""
    keys(key)
    if not speech.wait_for(f"{text} selected."):
        fail(f"{key} into '{name}': no '{text} selected.' within {SPEECH_WAIT:.0f} s; "
             f"heard {speech.new()}")
    speech.settle()
    spoken = [u for u in speech.take() if u != key.lower() and not KEY_ECHO.fullmatch(u)]
    if spoken != heard:
        fail(f"{key} into '{name}': expected {heard}, heard {spoken}")
    print(f"ok: {key} into '{name}' reads {spoken}")


def main():
    speech = Speech()
    # The window's first focus: Zahl 1 with its "0" selected, read once, with the shortcuts.
    if not speech.wait_for(SHORTCUTS, 20):
        fail(f"Orca never read the first field with the shortcuts; heard {speech.new()}")
    speech.settle()
    spoken = speech.take()
    if spoken[-3:] != ["Zahl 1 text.", "0 selected.", SHORTCUTS]:
        fail(f"start: expected Zahl 1 with its text and the shortcuts, heard {spoken}")
    print(f"ok: start reads {spoken}")

    previous = None
    for zahl1, zahl2, command, expected in CASES:
        label = f"{zahl1} {command} {zahl2}"
        if (zahl1, zahl2) != previous:
            # Zahl 1 replaced in place; Tab selects Zahl 2's text, so typing replaces it; back
            # in Zahl 1, with its text selected, for the command.
            # Each step waits for Orca, as a user listens before going on: keys that come
            # faster than Orca reads make it drop what is out of date. (Ctrl+A is heard only
            # when it changes the selection.)
            for step, text, heard in (
                (keys, "ctrl+a", None),
                (type_text, zahl1, None),
                (keys, "Tab", "Zahl 2 text."),
                (type_text, zahl2, None),
                (keys, "shift+Tab", f"{zahl1} selected."),
            ):
                speech.take()
                step(text)
                if heard is not None and not speech.wait_for(heard):
                    fail(f"{label}: after {text}, Orca did not say '{heard}'; heard "
                         f"{speech.new()}")
                speech.settle()
        previous = zahl1, zahl2
        speech.take()
        keys(command)
        if not speech.wait_for(expected):
            fail(f"{label}: Orca did not say '{expected}' within {SPEECH_WAIT:.0f} s; "
                 f"heard {speech.new()}")
        speech.settle()
        spoken = [u for u in speech.take() if not KEY_ECHO.fullmatch(u)]
        if spoken != [expected]:
            fail(f"{label}: expected Orca to say only '{expected}', heard {spoken}")
        print(f"ok: {label}: Orca says '{expected}'")

    # The focus leaves Zahl 1 with its text selected: read once where it lands, nothing of the
    # field left; the result field read whole, every digit of it.
    check_focus_reading(speech, "Tab", "Zahl 2", "7",
                        ["Zahl 2 text.", "7 selected.", SHORTCUTS])
    check_focus_reading(speech, "Tab", "Ergebnis", "71",
                        ["Ergebnis read only text.", "71 selected.", "2 Stellen, Basis 8."])
    check_focus_reading(speech, "shift+Tab", "Zahl 2", "7",
                        ["Zahl 2 text.", "7 selected.", SHORTCUTS])


if __name__ == "__main__":
    main()
