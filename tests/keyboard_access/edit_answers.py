#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Edits the calculator's fields as a screen reader does, through AT-SPI's editable text, and
checks each answer: an edit the field takes answers true and shows, one it refuses (past 20
digits, into the read-only result, a base the base field does not take) answers false and leaves
the field as it was.

Arguments: the folder of the screen reader tests' shared AT-SPI helpers, and a second one that is
not read. Needs DISPLAY and DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports
a screen reader, and the calculator started there, base 8, both operands 0. Exit 0 on success."""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
from atspi_window import Atspi, controls_by_name, fail, text_of, wait_for_window  # noqa: E402

EDIT = Atspi.EditableText
TWENTY_FIVE = "1" * 25
# Each row: the control, what is done to it, the answer and the control's text afterwards, as a
# screen reader gets it: in base 8 the operands' digits one by one, and the offsets in that text.
# The rows run in order, each on the text the one before left.
CASES = [
    ("Zahl 1", "set 12", lambda f: EDIT.set_text_contents(f, "12"), True, "1 2"),
    ("Zahl 1", "insert 7", lambda f: EDIT.insert_text(f, 3, "7", 1), True, "1 2 7"),
    ("Zahl 1", "set 25 digits", lambda f: EDIT.set_text_contents(f, TWENTY_FIVE), False, "1 2 7"),
    ("Zahl 1", "insert a 21st digit", lambda f: EDIT.insert_text(f, 3, "1" * 18, 18), False,
     "1 2 7"),
    ("Zahl 1", "delete the first digit", lambda f: EDIT.delete_text(f, 0, 1), True, "2 7"),
    ("Zahl 1", "copy both digits", lambda f: EDIT.copy_text(f, 0, 3), True, "2 7"),
    ("Zahl 2", "paste them before its 0", lambda f: EDIT.paste_text(f, 0), True, "2 7 0"),
    ("Zahl 2", "cut its last digit", lambda f: EDIT.cut_text(f, 4, 5), True, "2 7"),
    ("Ergebnis", "set 5", lambda f: EDIT.set_text_contents(f, "5"), False, ""),
    ("Ergebnis", "insert 9", lambda f: EDIT.insert_text(f, 0, "9", 1), False, ""),
    ("Ergebnis", "paste", lambda f: EDIT.paste_text(f, 0), False, ""),
    ("Stellenwert", "set 99", lambda f: EDIT.set_text_contents(f, "99"), False, "8"),
    ("Stellenwert", "set abc", lambda f: EDIT.set_text_contents(f, "abc"), False, "8"),
    ("Stellenwert", "set 10", lambda f: EDIT.set_text_contents(f, "10"), True, "10"),
    ("Stellenwert", "insert a digit past ten", lambda f: EDIT.insert_text(f, 2, "1", 1), False,
     "10"),
]

# What a copy and a cut leave on the clipboard.
CLIPBOARD = {"copy both digits": "27", "cut its last digit": "0"}


def main():
    window = wait_for_window()
    controls = controls_by_name(window, sorted({name for name, *_ in CASES}))
    for name, what, edit, answer, expected in CASES:
        label = f"'{name}': {what}"
        answered = edit(controls[name])
        shown = text_of(controls[name])
        if (answered, shown) != (answer, expected):
            fail(f"{label}: answered {answered} and reads '{shown}', expected {answer} and "
                 f"'{expected}'")
        if what.startswith(("copy", "cut")):
            # The shown digits, not the blanks a screen reader hears between them.
            copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                                    timeout=20, capture_output=True, text=True).stdout
            if copied != CLIPBOARD[what]:
                fail(f"{label}: the clipboard holds '{copied}', expected '{CLIPBOARD[what]}'")
        print(f"ok: {label} answers {answered}, reads '{shown}'")


if __name__ == "__main__":
    main()
