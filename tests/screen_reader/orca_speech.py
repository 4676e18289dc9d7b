#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens as a blind user does: drives the calculator with real X keys while Orca runs, and
checks what Orca speaks, read from its debug log (its "SPEECH OUTPUT" entries, also those that
span several lines).

Needs DISPLAY with the calculator's window active and Orca writing its debug log line by line to
the file named as the first argument. The second names Orca's keyboard layout: "desktop" runs
everything from the window's start, with the focus in Zahl 1; "laptop" only where-am-I and Return
once more, in the running calculator. Exit 0 when all was spoken right."""
import re
import subprocess
import sys
import time

LOG, LAYOUT = sys.argv[1], sys.argv[2]
# The utterance is quoted, followed by the voice (a dict); a key echo ends with a blank.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)
CONTINUED = re.compile(r"\n {18}")
SPEECH_WAIT = 8.0
# Orca has said all it will when it has said nothing for this long; it speaks within a few
# hundredths of a second of an event.
QUIET = 0.25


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
            # The log indents an utterance's further lines to the column of its first.
            return [CONTINUED.sub("\n", m.group(1)) for m in SPOKEN.finditer(log.read())]

    def new(self):
        """The utterances since the last take, key echoes (which end with a blank) left out."""
        return [u.strip() for u in self.all()[self.seen:] if not u.endswith(" ")]

    def take(self):
        new = self.new()
        self.seen = len(self.all())
        return new

    def wait_for(self, utterance, seconds=SPEECH_WAIT):
        deadline = time.monotonic() + seconds
        while utterance not in self.new():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)
        return True

    def settle(self, seconds=SPEECH_WAIT):
        """Waits until Orca has said nothing new for QUIET seconds."""
        deadline = time.monotonic() + seconds
        count, since = len(self.all()), time.monotonic()
        while time.monotonic() - since < QUIET and time.monotonic() < deadline:
            time.sleep(0.02)
            now = len(self.all())
            if now != count:
                count, since = now, time.monotonic()


speech = Speech()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True, timeout=20)


def held(modifier, key):
    """The key with the modifier held a while, as a hand holds it: Orca tells a move by word
    from a move by character by the modifier it sees still down when the caret moves."""
    subprocess.run(["xdotool", "keydown", modifier, "key", key, "sleep", "0.3", "keyup", modifier],
                   check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=20)


def hear(label, action, heard, last=None):
    """Runs the action and checks that Orca says exactly `heard` (all of it, once it is quiet),
    waiting for `last`, by default its last utterance."""
    speech.take()
    action()
    until = last if last is not None else heard[-1]
    if not speech.wait_for(until):
        fail(f"{label}: Orca did not say '{until}' within {SPEECH_WAIT:.0f} s; heard {speech.new()}")
    speech.settle()
    spoken = speech.take()
    if spoken != heard:
        fail(f"{label}: expected {heard}, heard {spoken}")
    print(f"ok: {label}: {spoken}")


def quietly(action):
    """Runs an action whose speech is not under test (typing, mostly) and lets Orca finish."""
    action()
    speech.settle()
    speech.take()


# The base in force, as the operand fields name it.
BASE = ["8"]


def move(key, until):
    """Moves the focus with the key and waits until Orca has read the field up to `until`."""
    speech.take()
    keys(key)
    if not speech.wait_for(until):
        fail(f"{key}: Orca did not say '{until}'; heard {speech.new()}")
    speech.settle()
    speech.take()


def enter(zahl1, zahl2):
    """Both operands typed in, the focus back in Zahl 1 with its text selected. Each step waits
    for Orca, as a user listens before going on: keys that come faster than Orca reads make it
    drop what is out of date."""
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text(zahl1))
    move("Tab", f"Basis {BASE[0]}.")
    quietly(lambda: type_text(zahl2))
    move("shift+Tab", f"{zahl1} selected.")


def command(label, key, expected):
    hear(label, lambda: keys(key), [expected])


def where_am_i(label, action, heard):
    """Orca's where-am-I reads the control and nothing else: the calculator does not take the
    key for Return, so no command runs again and no outcome is spoken."""
    hear(f"where am I ({label})", action, heard)


def desktop():
    # The window's first focus: Zahl 1 with its "0" selected and the base in force.
    if not speech.wait_for("Basis 8.", 20):
        fail(f"Orca never read the first field with its base; heard {speech.new()}")
    speech.settle()
    spoken = speech.take()
    if spoken[-3:] != ["Zahl 1 text.", "0 selected.", "Basis 8."]:
        fail(f"start: expected Zahl 1 with its text and base, heard {spoken}")
    print(f"ok: start reads {spoken[-3:]}")

    # The first focus of every control names it, the still empty result field too.
    hear("first Tab into Zahl 2", lambda: keys("Tab"), ["Zahl 2 text.", "0 selected.", "Basis 8."])
    hear("first Tab into Ergebnis, empty", lambda: keys("Tab"), ["Ergebnis read only text."])
    hear("first Tab into Stellenwert", lambda: keys("Tab"),
         ["Stellenwert: 8 spin button.", "Stellenwert 2 bis 10 (Alt+S)"])
    hear("Tab back into Zahl 1", lambda: keys("Tab"), ["Zahl 1 text.", "0 selected.", "Basis 8."])

    # Base 8. Two rows give the same result in a row: it must be spoken again.
    previous = None
    for zahl1, zahl2, key, expected in [
        ("12", "7", "ctrl+plus", "notification Ergebnis in Basis 8: 2 1."),
        ("12", "7", "ctrl+plus", "notification Ergebnis in Basis 8: 2 1."),
        ("12", "7", "ctrl+asterisk", "notification Ergebnis in Basis 8: 1 0 6."),
        ("100", "7", "ctrl+slash", "notification Ergebnis in Basis 8: 1 1  Rest 1."),
        ("7", "12", "ctrl+minus", "notification Ergebnis: Zahl 2 > Zahl 1."),
        ("12", "0", "ctrl+slash", "notification Ergebnis: Division durch 0!"),
        ("19", "1", "ctrl+plus",
         "notification Ergebnis: Eingabe unkorrekt. Zahl 1: Zeichen 2: »9« ist keine Ziffer zur Basis 8."),
        ("100", "7", "ctrl+minus", "notification Ergebnis in Basis 8: 7 1."),
    ]:
        if (zahl1, zahl2) != previous:
            enter(zahl1, zahl2)
        previous = zahl1, zahl2
        command(f"{zahl1} {key} {zahl2}", key, expected)

    # Return repeats the last command from the field; the result field says how many digits
    # and which base, not the other bases.
    hear("Return repeats the difference", lambda: keys("Return"),
         ["notification Ergebnis in Basis 8: 7 1."])
    hear("Tab into Zahl 2", lambda: keys("Tab"), ["Zahl 2 text.", "7 selected.", "Basis 8."])
    hear("Tab into Ergebnis", lambda: keys("Tab"),
         ["Ergebnis read only text.", "71 selected.", "2 Stellen, Basis 8."])

    # Where am I (the keypad's Enter) on every control, and no command runs again.
    where_am_i("Ergebnis, KP_Enter", lambda: keys("KP_Enter"),
               ["Ergebnis read only text.", "71 selected.", "2 Stellen, Basis 8."])
    hear("shift+Tab into Zahl 2", lambda: keys("shift+Tab"),
         ["Zahl 2 text.", "7 selected.", "Basis 8."])
    where_am_i("Zahl 2, KP_Enter", lambda: keys("KP_Enter"), ["Zahl 2 text.", "7 selected.", "Basis 8."])

    # Moving by word in a field answers at once, and the calculator still does.
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("12 34"))
    hear("Home", lambda: keys("Home"), ["1"])
    hear("Ctrl+Right", lambda: held("ctrl", "Right"), ["12"])
    hear("Ctrl+Right to the end", lambda: held("ctrl", "Right"), ["34"])
    hear("Ctrl+Left", lambda: held("ctrl", "Left"), ["34"])
    hear("Ctrl+Left to the start", lambda: held("ctrl", "Left"), ["12"])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("7"))
    hear("the calculator answers after moving by word", lambda: keys("Return"),
         ["notification Ergebnis in Basis 8: 7 1."])

    verlauf()
    refusals()

    # Base 2: the digits one by one. The base field by Alt+S; its where-am-I; moving by word
    # in it; its refusal, after the beep; its text put back by the command.
    hear("Alt+S into Stellenwert", lambda: keys("alt+s"),
         ["Stellenwert: 8 spin button.", "Stellenwert 2 bis 10 (Alt+S)"])
    where_am_i("Stellenwert, KP_Enter", lambda: keys("KP_Enter"),
               ["Stellenwert: spin button Stellenwert 8.", "Alt+S", "Stellenwert 2 bis 10 (Alt+S)"])
    hear("Stellenwert refuses a letter", lambda: keys("x"),
         ["notification Stellenwert: nur 2 bis 10."])
    hear("Stellenwert Ctrl+Left", lambda: held("ctrl", "Left"), ["Text unselected.", "8"])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("2"))
    BASE[0] = "2"
    hear("Tab into Zahl 1 in base 2", lambda: keys("Tab"),
         ["Zahl 1 text.", "100 selected.", "Basis 2."])
    enter("101", "101")
    command("101 ctrl+plus 101 in base 2", "ctrl+plus", "notification Ergebnis in Basis 2: 1 0 1 0.")
    # An unfinished "1" in the base field: the command puts its base back and says so first.
    quietly(lambda: keys("alt+s"))
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("1"))
    hear("the command puts the base field back", lambda: keys("ctrl+plus"),
         ["notification Stellenwert 2. Ergebnis in Basis 2: 1 0 1 0."])

    # F1: every key, in a list a screen reader reads when it opens; Escape back to the field.
    hear("F1", lambda: keys("F1"),
         ["alert Tasten.",
          "Strg+Plus: Summe\nStrg+Minus: Differenz\nStrg+*: Produkt\nStrg+/: Quotient mit Rest\n"
          "Eingabetaste: letzten Befehl wiederholen\nAlt+S: Stellenwert\n"
          "Strg+H: Verlauf und alle Basen\nStrg+C im Verlauf: Ergebnis kopieren\n"
          "Alt+1 im Verlauf: Als Zahl 1\nAlt+2 im Verlauf: Als Zahl 2\n"
          "Entf im Verlauf: Eintrag löschen\nF1: diese Liste\nStrg+Q: beenden.",
          "Schließen push button."])
    # Escape closes it. Without a window manager nobody activates the window again; that is
    # done here, as a window manager would, and Orca is back in the base field.
    quietly(lambda: keys("Escape"))
    hear("back from the list", activate_window,
         ["Quadrivelmontaxier frame.", "Stellenwert: 2 spin button.",
          "Stellenwert 2 bis 10 (Alt+S)"])


def verlauf():
    """The Verlauf of the base 8 commands above, newest first: the list with its selected entry,
    the bases and the working line by line, each in its spoken words, and back to Zahl 1."""
    hear("Ctrl+H into the Verlauf", lambda: keys("ctrl+h"),
         ["Verlauf.", "List with 4 items.", "1 0 0 minus 7 = 7 1 (Basis 8)"])
    hear("Down to the quotient", lambda: keys("Down"),
         ["1 0 0 geteilt durch 7 = 1 1  Rest 1 (Basis 8)"])
    hear("Up to the difference", lambda: keys("Up"), ["1 0 0 minus 7 = 7 1 (Basis 8)"])
    hear("Tab into the bases", lambda: keys("Tab"),
         ["Alle Basen read only text.", "Basis 2: 1 1 1 0 0 1."])
    hear("the bases, Down", lambda: keys("Down"), ["Basis 3: 2 0 1 0"])
    hear("the bases, Down again", lambda: keys("Down"), ["Basis 4: 3 2 1"])
    hear("the bases, Up", lambda: keys("Up"), ["Basis 3: 2 0 1 0"])
    hear("Tab into the Rechenweg", lambda: keys("Tab"),
         ["Rechenweg read only text.", "Entbündeln 0 7 1 0."])
    for line in ["Zahl 1 0 0", "Zahl minus 7", "Strich", "Ergebnis 7 1"]:
        hear(f"the Rechenweg, Down to '{line}'", lambda: keys("Down"), [line])
    hear("Ctrl+H back to Zahl 1", lambda: keys("ctrl+h"),
         ["Zahl 1 text.", "100 selected.", "Basis 8."])


def refusals():
    """A 21st digit typed and a pasted number of 25 digits: each refusal heard once, after its
    beep; the field keeps its 20 digits."""
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("1" * 20))
    hear("a 21st digit", lambda: type_text("1"), ["notification Höchstens 20 Stellen."])
    quietly(lambda: keys("ctrl+a"))
    subprocess.run(["xclip", "-selection", "clipboard"], input="7" * 25, text=True, check=True,
                   timeout=20)
    hear("a paste of 25 digits", lambda: keys("ctrl+v"), ["notification Höchstens 20 Stellen."])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("100"))


def activate_window():
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quadrivelmontaxier$"],
                            check=True, timeout=20, capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True, timeout=20)


def laptop():
    # Orca has just started again, in the laptop layout: the focus to Zahl 1, then Orca's
    # where-am-I there, Caps Lock and Return.
    hear("Tab into Zahl 1", lambda: keys("Tab"), ["Zahl 1 text.", "101 selected.", "Basis 2."])
    where_am_i("Zahl 1, Caps Lock+Return",
               lambda: held("Caps_Lock", "Return"),
               ["Zahl 1 text.", "101 selected.", "Basis 2."])
    hear("Return alone still repeats", lambda: keys("Return"),
         ["notification Ergebnis in Basis 2: 1 0 1 0."])


if __name__ == "__main__":
    desktop() if LAYOUT == "desktop" else laptop()
