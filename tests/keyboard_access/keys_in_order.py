#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Types fast against the calculator while key_listener.py listens, and reads the fields back.

Each row is typed in one go with real X input, 10 ms from key to key: back to Zahl 1, its digits,
Tab, the digits of Zahl 2 and a command key, on the main keyboard or the keypad. The command must
count with every digit typed before its key. Then the same for the keys that move the focus:
the digits typed before them stay where they were typed. The fields are then read through the accessibility
interface, as the screen reader would read them to its user.

Arguments: the folder of the screen reader tests' shared AT-SPI helpers and the listener's output.
Needs DISPLAY and DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports a screen
reader, and the calculator started there with the focus in Zahl2Edit. Exit 0 on success."""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
from atspi_window import (controls_by_name, fail, pump_until, text_of, texts_when,  # noqa: E402
                          wait_for_window)
from command_cases import spoken  # noqa: E402

HEARD = sys.argv[2]
DELAY_MS = "10"
# Base 8 throughout. Each row: Zahl 1, Zahl 2, the command key, the result.
CASES = [
    ("1234567", "3", "ctrl+plus", "1234572"),
    ("7654321", "3", "ctrl+minus", "7654316"),
    ("123456", "7", "ctrl+asterisk", "1111102"),
    ("7654320", "7", "ctrl+slash", "1075146  Rest 6"),
    ("1234567", "3", "ctrl+KP_Add", "1234572"),
    ("7654321", "3", "ctrl+KP_Subtract", "7654316"),
    ("123456", "7", "ctrl+KP_Multiply", "1111102"),
    ("7654320", "7", "ctrl+KP_Divide", "1075146  Rest 6"),
]
# The window's other keys, after the rows above: the keys in one go, and what the fields then
# say. Alt+S takes the focus to the base field, Ctrl+H opens the Verlauf and, again, brings the
# focus back to Zahl 1; the digits typed before each are Zahl 1's all the same, and Alt+1 takes
# the entry that the keys before it chose.
FOCUS_CASES = [
    (["shift+Tab", "1", "2", "3", "4", "alt+s", "8"], {"Zahl 1": "1234", "Stellenwert": "8"}),
    (["shift+Tab"] * 3 + ["5", "6", "7", "ctrl+h", "ctrl+h"], {"Zahl 1": "567"}),
    # In the open Verlauf, newest first: five entries down, the third row's product, into
    # Zahl 1.
    (["ctrl+h"], {"Zahl 1": "567"}),
    (["Down"] * 5 + ["alt+1", "ctrl+h"], {"Zahl 1": "1111102"}),
]
# A result that came too early stays wrong; a right one comes once the listener has answered.
RESULT_WAIT = 5.0


def keys_heard():
    with open(HEARD, encoding="utf-8") as heard:
        return sum(1 for _ in heard)


def main():
    window = wait_for_window()
    names = ["Zahl 1", "Zahl 2", "Ergebnis"]
    controls = controls_by_name(window, names + ["Stellenwert"])
    fields = {name: controls[name] for name in names}

    for zahl1, zahl2, command, expected in CASES:
        label = f"{zahl1}, {zahl2}, {command}"
        before = keys_heard()
        # From Zahl 2, where a command leaves the focus, back to Zahl 1, which selects its text.
        subprocess.run(["xdotool", "key", "--delay", DELAY_MS, "shift+Tab", *zahl1, "Tab",
                        *zahl2, command], check=True, timeout=20)
        # The fields as a screen reader gets them: their digits one by one outside base 10.
        pump_until(lambda: text_of(fields["Ergebnis"]) == spoken(expected), RESULT_WAIT)
        seen = {name: text_of(field) for name, field in fields.items()}
        if seen != {"Zahl 1": spoken(zahl1), "Zahl 2": spoken(zahl2),
                    "Ergebnis": spoken(expected)}:
            fail(f"{label}: expected Zahl 1 '{zahl1}', Zahl 2 '{zahl2}', Ergebnis '{expected}'; "
                 f"the fields say {seen}")
        # Each key's press and release, the modifiers' too, went by the listener.
        typed = 2 * (len(zahl1) + len(zahl2) + 4)
        if not pump_until(lambda: keys_heard() - before >= typed, RESULT_WAIT):
            fail(f"{label}: the listener was asked about {keys_heard() - before} key events of "
                 f"{typed}")
        print(f"ok: {label} gives '{expected}'")

    for keys, expected in FOCUS_CASES:
        label = " ".join(keys)
        subprocess.run(["xdotool", "key", "--delay", DELAY_MS, *keys], check=True, timeout=20)
        expected = {name: spoken(text) for name, text in expected.items()}
        seen = texts_when(controls, expected, RESULT_WAIT)
        if seen != expected:
            fail(f"{label}: expected {expected}; the fields say {seen}")
        print(f"ok: {label} gives {expected}")


if __name__ == "__main__":
    main()
