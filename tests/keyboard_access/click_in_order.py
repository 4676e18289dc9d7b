#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Types fast against the calculator while key_listener.py listens, and clicks a command button
right after, as a quick user with the mouse in place does.

Each row is typed in one go with real X input, 4 ms from key to key: Alt+S to the base field, the
base, Tab, the digits of Zahl 1, Tab, the digits of Zahl 2; and 40 ms after the last key a click
on the button. The click must count with every key typed before it, as a command key does. The
fields are then read through the accessibility interface, as the screen reader would read them.

Arguments: the folder of the screen reader tests' shared AT-SPI helpers, the listener's output
and the file from which the listener reads its answer time. Needs DISPLAY and
DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports a screen reader, and the
calculator started there. Exit 0 on success."""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
from atspi_window import Atspi, controls_by_name, fail, texts_when, wait_for_window  # noqa: E402
from command_cases import spoken  # noqa: E402

ANSWER_FILE = sys.argv[3]
DELAY_MS = "4"
CLICK_AFTER_S = "0.04"
# The listener's answer time for each row keeps the keys held when the click comes, but never so
# long that Qt's bridge gives up on a key after its 100 ms: it would let every held key go at
# once, and the late answers would let the next keys go unheld. Each row: that time in
# milliseconds, the base, Zahl 1, Zahl 2, the button's name, the result.
CASES = [
    ("6", "8", "1", "777", "Summe", "1000"),
    ("3", "10", "9" * 20, "9" * 20, "Produkt", "9" * 19 + "8" + "0" * 19 + "1"),
]
RESULT_WAIT = 5.0


def main():
    window = wait_for_window()
    names = ["Zahl 1", "Zahl 2", "Ergebnis"]
    controls = controls_by_name(window, names + [case[4] for case in CASES])

    for answer_ms, base, zahl1, zahl2, button, expected in CASES:
        label = f"base {base}: {zahl1}, {zahl2}, click on {button}"
        with open(ANSWER_FILE, "w", encoding="utf-8") as answer:
            answer.write(answer_ms)
        box = Atspi.Component.get_extents(controls[button], Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2)], check=True, timeout=20)
        subprocess.run(["xdotool", "key", "--delay", DELAY_MS, "alt+s", *base, "Tab", *zahl1,
                        "Tab", *zahl2, "sleep", CLICK_AFTER_S, "click", "1"],
                       check=True, timeout=20)
        # Outside base 10 the text interface gives the digits one by one.
        said = spoken if base != "10" else str
        wanted = {"Zahl 1": said(zahl1), "Zahl 2": said(zahl2), "Ergebnis": said(expected)}
        seen = texts_when(controls, wanted, RESULT_WAIT)
        if seen != wanted:
            fail(f"{label}: expected {wanted}; the fields say {seen}")
        print(f"ok: {label} gives '{expected}'")


if __name__ == "__main__":
    main()
