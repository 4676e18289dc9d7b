#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the calculator's four commands through the accessibility interface alone, as an
assistive tool does where no X input exists: each operand written through the field's editable
text, each button pressed through its action, the result read from the result field's text.

Needs DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus reports a screen reader, and the
calculator started there. Exit 0 on success."""
import os
import sys
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
from atspi_window import (Atspi, controls_by_name, fail, pump_until,  # noqa: E402
                          text_of, wait_for_window)
from command_cases import spoken  # noqa: E402

BUTTONS = ["Summe", "Differenz", "Produkt", "Quotient mit Rest"]
# Base 8 throughout. Each row: Zahl 1, Zahl 2, button, the result, and what the two fields read
# afterwards: the numbers without leading zeros after a passed check, exactly what was written
# after a failed one, each read digit by digit. No two rows in a row give the same result, so each one is a real change.
CASES = [
    ("0012", "0003", "Summe", "15", "12", "3"),
    ("12", "7", "Differenz", "3", "12", "7"),
    ("12", "7", "Produkt", "106", "12", "7"),
    ("100", "7", "Quotient mit Rest", "11  Rest 1", "100", "7"),
    ("19", "01", "Summe", "Eingabe unkorrekt", "19", "01"),
]
RESULT_WAIT = 5.0


def press(button):
    """The button's press action, found by name: the index alone says nothing."""
    # The library's newer get_name hides behind the accessible's own get_name in Python, so
    # the older spelling it replaces is the one there is.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(button, i)
                 for i in range(Atspi.Action.get_n_actions(button))]
    if "Press" not in names:
        fail(f"'{button.get_name()}' offers no Press action, only {names}")
    if not Atspi.Action.do_action(button, names.index("Press")):
        fail(f"'{button.get_name()}' refused its Press action")


def write(field, text):
    if not Atspi.EditableText.set_text_contents(field, text):
        fail(f"'{field.get_name()}' refused the text '{text}'")
    if text_of(field) != spoken(text):
        fail(f"'{field.get_name()}' reads '{text_of(field)}' after '{text}' was written")


def main():
    window = wait_for_window()
    controls = controls_by_name(window, ["Zahl 1", "Zahl 2", "Ergebnis"] + BUTTONS)
    zahl1, zahl2, ergebnis = controls["Zahl 1"], controls["Zahl 2"], controls["Ergebnis"]
    for zahl1_text, zahl2_text, button, expected, zahl1_after, zahl2_after in CASES:
        label = f"{zahl1_text} {button} {zahl2_text}"
        write(zahl1, zahl1_text)
        write(zahl2, zahl2_text)
        press(controls[button])
        # The press reaches the button as an animated click, a moment later.
        if not pump_until(lambda: text_of(ergebnis) == spoken(expected), RESULT_WAIT):
            fail(f"{label}: 'Ergebnis' reads '{text_of(ergebnis)}' after {RESULT_WAIT:.0f} s, "
                 f"expected '{expected}'")
        fields = (text_of(zahl1), text_of(zahl2))
        if fields != (spoken(zahl1_after), spoken(zahl2_after)):
            fail(f"{label}: the fields read {fields}, expected {(zahl1_after, zahl2_after)}")
        print(f"ok: {label} = '{expected}', fields {fields}")


if __name__ == "__main__":
    main()
