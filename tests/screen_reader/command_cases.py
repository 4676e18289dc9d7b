# SPDX-License-Identifier: GPL-3.0-or-later
"""The commands the screen reader tests type with real keys, and what the result field then
says, for every client that listens: the AT-SPI events and what Orca speaks."""
import re

# Base 8 throughout. Each row: Zahl 1, Zahl 2, command key, the result field's text. Two rows in
# a row give the same text, which is announced again although the field stays as it was. The
# last one leaves 100 and 7 in the fields and 71 in the result.
CASES = [
    ("12", "7", "ctrl+plus", "21"),
    ("12", "7", "ctrl+plus", "21"),
    ("12", "7", "ctrl+asterisk", "106"),
    ("100", "7", "ctrl+slash", "11  Rest 1"),
    ("7", "12", "ctrl+minus", "Zahl 2 > Zahl 1"),
    ("12", "0", "ctrl+slash", "Division durch 0!"),
    ("19", "1", "ctrl+plus", "Eingabe unkorrekt"),
    ("100", "7", "ctrl+minus", "71"),
]


def spoken(text):
    """The text as the field's text interface gives it outside base 10: a blank between two
    digits, so that a screen reader says each digit on its own."""
    return re.sub(r"(?<=[0-9])(?=[0-9])", " ", text)
