#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens as a blind user does: drives the calculator with real X keys while Orca runs, and
checks what Orca speaks, read from its debug log (its "SPEECH OUTPUT" entries, also those that
span several lines, and the lines its say all reads).

Needs DISPLAY with the calculator's window active and Orca writing its debug log line by line to
the file named as the first argument. The second names Orca's keyboard layout: "desktop" runs
everything from the window's start, with the focus in Zahl 1; "laptop" only where-am-I, say all,
Return and a context menu once more, in the running calculator, now under a window manager. Exit 0 when all was spoken right."""
import array
import os
import re
import subprocess
import sys
import time

from command_cases import spoken

spoken_digits = spoken

LOG, LAYOUT, HEARD = sys.argv[1], sys.argv[2], sys.argv[3]
# The utterance is quoted, followed by the voice (a dict, or a list of them); a key echo ends
# with a blank. Say all logs each line it reads with the object and the line's offsets.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{|SAY ALL: \[[^]]*\] '(.*?)' \(\d", re.DOTALL)
CONTINUED = re.compile(r"\n {18}")
# Each step on its own: Orca speaks within a few hundredths of a second of an event, but a loaded
# machine may take seconds.
STEP_SECONDS = float(os.environ.get("ORCA_STEP_SECONDS", "20"))
# Orca and speech-dispatcher have said all they will when neither has said anything for this
# long.
QUIET = 0.4
# Print what is heard at each step and go on, to write the expectations from.
SHOW = os.environ.get("ORCA_SHOW") == "1"
failures = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if SHOW:
        failures.append(message)
        return
    sys.exit(1)


def orca_log():
    with open(LOG, errors="replace") as log:
        # The log indents an utterance's further lines to the column of its first.
        texts = (m.group(1) if m.group(1) is not None else m.group(2)
                 for m in SPOKEN.finditer(log.read()))
        # An empty utterance (Orca's for a deleted selection) is heard as nothing.
        return [CONTINUED.sub("\n", text) for text in texts if text]


def heard_lines():
    with open(HEARD, errors="replace") as heard:
        return [line.strip() for line in heard]


def seconds(texts):
    """How long espeak-ng takes to say the texts in German at its default rate, the rate
    speech-dispatcher asks of it at Orca's default: 16-bit samples at 22050 per second, each text
    up to its last sound (espeak-ng ends each with a silence that the next text cuts short)."""
    total = 0.0
    for text in texts:
        wave = subprocess.run(["espeak-ng", "-v", "de", "--stdout", text], check=True,
                              timeout=STEP_SECONDS, capture_output=True).stdout[44:]
        samples = array.array("h", wave[:len(wave) // 2 * 2])
        last = max((i for i, sample in enumerate(samples) if abs(sample) > 64), default=0)
        total += last / 22050
    return total


class Speech:
    """What Orca has spoken so far (its log) and what speech-dispatcher passed on to be heard,
    and what of both the test has not yet looked at."""

    def __init__(self):
        self.seen_log = 0
        self.seen_heard = 0

    def take(self):
        """The texts heard since the last take, with Orca's key echoes (which end with a blank in
        its log) taken out, and Orca's own utterances as the second witness."""
        log, heard = orca_log(), heard_lines()
        new_log, new_heard = log[self.seen_log:], heard[self.seen_heard:]
        self.seen_log, self.seen_heard = len(log), len(heard)
        for echo in (u.strip() for u in new_log if u.endswith(" ")):
            if echo in new_heard:
                new_heard.remove(echo)
        return [u.strip() for u in new_log if not u.endswith(" ")], new_heard

    def new_heard(self):
        return heard_lines()[self.seen_heard:]

    def wait_for(self, text, seconds=STEP_SECONDS):
        deadline = time.monotonic() + (min(seconds, 2) if SHOW else seconds)
        while text not in self.new_heard():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)
        return True

    def settle(self, seconds=STEP_SECONDS):
        """Waits until neither Orca nor speech-dispatcher has said anything new for QUIET
        seconds."""
        deadline = time.monotonic() + seconds
        count, since = (len(orca_log()), len(heard_lines())), time.monotonic()
        while time.monotonic() - since < QUIET and time.monotonic() < deadline:
            time.sleep(0.02)
            now = len(orca_log()), len(heard_lines())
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


def hear(label, action, heard, last=None, within=None, besides=None):
    """Runs the action and checks that the user hears exactly `heard` (all of it, once Orca and
    speech-dispatcher are quiet), waiting for `last`, by default its last text; `within`, if
    given, bounds how long espeak-ng takes to say it, in seconds, less the time the digits
    `besides` take. Orca's log must hold as many utterances as were heard."""
    speech.take()
    action()
    until = last if last is not None or heard is None else heard[-1]
    if until is not None and not speech.wait_for(until):
        fail(f"{label}: '{until}' was not heard within {STEP_SECONDS:.0f} s; "
             f"heard {speech.new_heard()}")
    speech.settle()
    logged, spoken = speech.take()
    if heard is not None and spoken != heard:
        fail(f"{label}: expected to hear {heard}, heard {spoken}")
    if len(logged) != len(spoken):
        fail(f"{label}: Orca's log has {logged} for the {spoken} heard")
    took = seconds(spoken) if within is not None or SHOW else 0
    digits = seconds([spoken_digits(besides)]) if besides is not None else 0
    if within is not None and took - digits > within:
        fail(f"{label}: heard for {took:.1f} s, {digits:.1f} s of it digits, more than {within} s "
             f"besides them: {spoken}")
    print(f"ok: {label} ({took:.1f} s): {spoken}", flush=True)
    return spoken


def quietly(action):
    """Runs an action whose speech is not under test (typing, mostly) and lets Orca finish."""
    action()
    speech.settle()
    speech.take()


# What the user hears of a field: its name and role, its text, its base (of an operand) or its
# digits and base (of a result). Orca's words are German here, as the session is.
def field(name, text, base):
    return [f"{name} Text.", f"{spoken(text)} ausgewählt.", f"Basis {base}."]


def result_field(text, description):
    return ["Ergebnis nur lesbar Text.", f"{spoken(text)} ausgewählt.", f"{description}."]


def outcome(text):
    # Told from the window's status line, with no word for the role before it.
    return text + ("" if text.endswith("!") else ".")


BASE_FIELD = ["Stellenwert 8 Einstellknopf.", "Alt plus S."]
START = field("Zahl 1", "0", 8)

# The base in force, as the operand fields name it.
BASE = ["8"]


def move(key, until):
    """Moves the focus with the key and waits until the field is heard up to `until`."""
    speech.take()
    keys(key)
    if not speech.wait_for(until):
        fail(f"{key}: '{until}' was not heard; heard {speech.new_heard()}")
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
    move("shift+Tab", f"{spoken(zahl1)} ausgewählt.")


def set_base(base):
    """The base typed into the base field by Alt+S, and Tab on to Zahl 1."""
    quietly(lambda: keys("alt+s"))
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text(base))
    BASE[0] = base
    quietly(lambda: keys("Tab"))


def command(label, key, expected):
    hear(label, lambda: keys(key), [outcome(expected)])


def say_all(label, action, digits):
    """Orca's say all reads the field from the caret, so from its start after Home: the digits
    one by one outside base 10."""
    quietly(lambda: keys("Home"))
    hear(f"say all ({label})", action, [spoken(digits)])


def where_am_i(label, action, heard):
    """Orca's where-am-I reads the control and nothing else: the calculator does not take the
    key for Return, so no command runs again and no outcome is spoken."""
    hear(f"where am I ({label})", action, heard)


def desktop():
    # The window's first focus: Zahl 1 with its "0" selected and the base in force.
    if not speech.wait_for(START[-1], 3 * STEP_SECONDS):
        fail(f"the first field with its base was never heard; heard {speech.new_heard()}")
    speech.settle()
    _, spoken_at_start = speech.take()
    if spoken_at_start[-3:] != START:
        fail(f"start: expected Zahl 1 with its text and base, heard {spoken_at_start}")
    print(f"ok: start reads {spoken_at_start[-3:]}")

    # The first focus of every control names it, the still empty result field too; the base
    # field its name, value and key once each, in at most 4 s.
    hear("first Tab into Zahl 2", lambda: keys("Tab"), field("Zahl 2", "0", 8))
    hear("first Tab into Ergebnis, empty", lambda: keys("Tab"), ["Ergebnis nur lesbar Text."])
    hear("first Tab into Stellenwert", lambda: keys("Tab"), BASE_FIELD, within=4)
    hear("Tab back into Zahl 1", lambda: keys("Tab"), START)

    # Base 8. Two rows give the same result in a row: it must be heard again. No punctuation
    # is read out: a comma and a full stop are pauses.
    previous = None
    for zahl1, zahl2, key, expected in [
        ("12", "7", "ctrl+plus", "Ergebnis in Basis 8, 2 1"),
        ("12", "7", "ctrl+plus", "Ergebnis in Basis 8, 2 1"),
        ("12", "7", "ctrl+asterisk", "Ergebnis in Basis 8, 1 0 6"),
        ("100", "7", "ctrl+slash", "Ergebnis in Basis 8, 1 1  Rest 1"),
        ("7", "12", "ctrl+minus", "Ergebnis, Zahl 2  größer als  Zahl 1"),
        ("12", "0", "ctrl+slash", "Ergebnis, Division durch 0!"),
        ("19", "1", "ctrl+plus",
         "Ergebnis, Eingabe unkorrekt. Zahl 1, Zeichen 2, die 9, ist keine Ziffer zur Basis 8"),
        ("100", "7", "ctrl+minus", "Ergebnis in Basis 8, 7 1"),
    ]:
        if (zahl1, zahl2) != previous:
            enter(zahl1, zahl2)
        previous = zahl1, zahl2
        command(f"{zahl1} {key} {zahl2}", key, expected)
    # Heard in at most 8 s, where the colon and guillemets read out took 11.
    enter("19", "1")
    hear("a failed check, heard in at most 8 s", lambda: keys("ctrl+plus"),
         [outcome("Ergebnis, Eingabe unkorrekt. Zahl 1, Zeichen 2, die 9, ist keine Ziffer "
                  "zur Basis 8")], within=8)
    enter("100", "7")
    quietly(lambda: keys("ctrl+minus"))

    # Return repeats the last command from the field; the result field says how many digits
    # and which base, not the other bases.
    hear("Return repeats the difference", lambda: keys("Return"),
         [outcome("Ergebnis in Basis 8, 7 1")])
    hear("Tab into Zahl 2", lambda: keys("Tab"), field("Zahl 2", "7", 8))
    hear("Tab into Ergebnis", lambda: keys("Tab"), result_field("71", "Basis 8"), within=3,
         besides="71")

    # Where am I (the keypad's Enter) on every control, and no command runs again.
    where_am_i("Ergebnis, KP_Enter", lambda: keys("KP_Enter"),
               result_field("71", "Basis 8"))
    hear("shift+Tab into Zahl 2", lambda: keys("shift+Tab"), field("Zahl 2", "7", 8))
    where_am_i("Zahl 2, KP_Enter", lambda: keys("KP_Enter"), field("Zahl 2", "7", 8))

    # Moving by word in a field answers at once, each word digit by digit, and the calculator
    # still does.
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("12 34"))
    hear("Home", lambda: keys("Home"), ["1"])
    hear("Right, by character", lambda: keys("Right"), ["2"])
    quietly(lambda: keys("Home"))
    hear("Ctrl+Right", lambda: held("ctrl", "Right"), ["1 2"])
    hear("Ctrl+Right to the end", lambda: held("ctrl", "Right"), ["3 4"])
    hear("Ctrl+Left", lambda: held("ctrl", "Left"), ["3 4"])
    hear("Ctrl+Left to the start", lambda: held("ctrl", "Left"), ["1 2"])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("7"))
    hear("the calculator answers after moving by word", lambda: keys("Return"),
         [outcome("Ergebnis in Basis 8, 7 1")])

    verlauf()
    refusals()

    # Base 2: the digits one by one. The base field by Alt+S; its where-am-I; moving by word
    # in it; its refusal, after the beep; its text put back by the command.
    hear("Alt+S into Stellenwert", lambda: keys("alt+s"), BASE_FIELD, within=4)
    where_am_i("Stellenwert, KP_Enter", lambda: keys("KP_Enter"),
               ["Einstellknopf Stellenwert 8.", "Alt plus S."])
    hear("Stellenwert refuses a letter", lambda: keys("x"),
         [outcome("Stellenwert, nur 2 bis 10")])
    hear("Stellenwert Ctrl+Left", lambda: held("ctrl", "Left"),
         ["Text ist nicht mehr ausgewählt.", "8"])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("5"))
    BASE[0] = "5"
    hear("Tab into Zahl 1 in base 5", lambda: keys("Tab"), field("Zahl 1", "100", 5), within=3,
         besides="100")
    # Seven digits of base 5: what the result's focus says besides its digits is heard in at
    # most 3 s, about as long as the digits themselves.
    enter("1234", "1234")
    command("1234 ctrl+asterisk 1234 in base 5", "ctrl+asterisk",
            "Ergebnis in Basis 5, 2 2 0 1 0 2 1")
    say_all("Zahl 1, the keypad's plus", lambda: keys("KP_Add"), "1234")
    quietly(lambda: keys("Tab"))
    say_all("Zahl 2, the keypad's plus", lambda: keys("KP_Add"), "1234")
    hear("Tab into a 7-digit Ergebnis of base 5", lambda: keys("Tab"),
         result_field("2201021", "Basis 5"), within=3, besides="2201021")
    say_all("Ergebnis, the keypad's plus", lambda: keys("KP_Add"), "2201021")
    working_by_character()
    # A paste into a field of base 5 is told by Orca in its own words ("Inhalt wurde aus
    # Zwischenablage eingefügt."), no number; heard here only when Orca's key handling keeps up
    # with the keys, which a loaded run does not promise, so it is pasted without listening.
    quietly(lambda: keys("shift+Tab"))
    subprocess.run(["xclip", "-selection", "clipboard"], input="4321", text=True, check=True,
                   timeout=20)
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: keys("ctrl+v"))
    quietly(lambda: keys("Tab"))
    set_base("2")
    enter("101", "101")
    command("101 ctrl+plus 101 in base 2", "ctrl+plus", "Ergebnis in Basis 2, 1 0 1 0")
    # An unfinished "1" in the base field: the command puts its base back and says so first.
    quietly(lambda: keys("alt+s"))
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("1"))
    hear("the command puts the base field back", lambda: keys("ctrl+plus"),
         [outcome("Stellenwert 2. Ergebnis in Basis 2, 1 0 1 0")])

    # F1: every key, in a list read line by line; Escape back to the field.
    hear("F1", lambda: keys("F1"),
         ["Tasten Dialog.", "Tasten.", "Liste mit 18 Einträgen.", "Strg plus Plus, Summe."])
    hear("F1's list, Down", lambda: keys("Down"), ["Strg plus Minus, Differenz."])
    hear("F1's list, Down again", lambda: keys("Down"), ["Strg plus  Stern , Produkt."])
    hear("F1's list closes on Escape", lambda: keys("Escape"),
         ["Quadrivelmontaxier Rahmen.", "Stellenwert 2 Einstellknopf.", "Alt plus S."])
    pruefen()

    move("Tab", "Basis 2.")
    focus_through_a_product(desktop_layout=True)
    # The laptop layout goes on from base 2, 101 and 101 added, the focus in the base field.
    set_base("2")
    enter("101", "101")
    quietly(lambda: keys("ctrl+plus"))
    quietly(lambda: keys("alt+s"))


# The Verlauf's own window, as it is heard when it opens or has the focus back.
VERLAUF_WINDOW = "Verlauf, Quadrivelmontaxier"


def verlauf():
    """The Verlauf of the base 8 commands above, newest first: the list with its selected entry,
    the bases, the way of a conversion and the working line by line, each in its spoken words,
    its keys each confirmed, and back to Zahl 1."""
    hear("Ctrl+H into the Verlauf", lambda: keys("ctrl+h"),
         [VERLAUF_WINDOW + ".", "Verlauf.", "Liste mit 4 Einträgen.",
          "1 0 0 minus 7 ist 7 1, Basis 8."], within=9)
    hear("Down to the quotient", lambda: keys("Down"),
         ["1 0 0 geteilt durch 7 ist 1 1  Rest 1, Basis 8."])
    hear("Up to the difference", lambda: keys("Up"), ["1 0 0 minus 7 ist 7 1, Basis 8."])
    # The bases' caret stands on the line of base 10, the way's first target for base 8.
    hear("Tab into the bases", lambda: keys("Tab"),
         ["Alle Basen nur lesbar Text.", "Basis 10, 57."])
    hear("the bases, Up", lambda: keys("Up"), ["Basis 9, 6 3"])
    hear("the bases, Up again", lambda: keys("Up"), ["Basis 8, gerechnet, 7 1"])
    hear("the bases, Down", lambda: keys("Down"), ["Basis 9, 6 3"])
    # The caret on base 9's line: the way of 71 from base 8 into base 9, through base 10.
    hear("Tab into the Umrechnung", lambda: keys("Tab"),
         ["Umrechnung nur lesbar Text.", "Aufgabe 7 1 aus Basis 8 in Basis 9, über Basis 10."])
    for line in ["Stelle 8 hoch 1, 8 hoch 0", "Stellenwert 8, 1", "Ziffer 7, 1", "Wert 56, 1",
                 "Summe 56 plus 1 ist 57", "Teilen 57 geteilt durch 9 ist 6, Rest 3"]:
        hear(f"the Umrechnung, Down to '{line}'", lambda: keys("Down"), [line])
    quietly(lambda: keys("ctrl+End"))
    hear("the Umrechnung, Up from its end", lambda: keys("Up"),
         ["Ablesen Reste von unten nach oben gelesen, 6 3"])
    # Past the field that checks the learner's own conversion, and its verdict.
    quietly(lambda: keys("Tab"))
    quietly(lambda: keys("Tab"))
    hear("Tab into the Rechenweg", lambda: keys("Tab"),
         ["Rechenweg nur lesbar Text.", "Aufgabe 1 0 0 minus 7, in Basis 8."])
    for line in ["Entbündeln 0 1 0", "Entbündeln 7 1 0", "Zahl 1 0 0", "Zahl minus 7", "Strich",
                 "Ergebnis 7 1"]:
        hear(f"the Rechenweg, Down to '{line}'", lambda: keys("Down"), [line])
    # By character, every press says something: the blanks between the columns are passed, a
    # digit is heard with its place, and before the result's first digit is the end of the
    # rule's line, which has no text.
    quietly(lambda: keys("End"))
    for heard in [["1", "Stelle 1"], ["7", "Stelle 2"], ["leer"]]:
        hear(f"the Rechenweg, Left to '{heard[0]}'", lambda: keys("Left"), heard)
    hear("the Rechenweg, Right to '7'", lambda: keys("Right"), ["7", "Stelle 2"])
    # Home and End: the line's first digit with its place, and what stands before its end.
    hear("the Rechenweg, End", lambda: keys("End"), ["leer", "nach 1, Stelle 1"])
    hear("the Rechenweg, Home", lambda: keys("Home"), ["7", "Stelle 2"])
    # Selecting by character says the digit selected, without the blank said after it.
    hear("the Rechenweg, Shift+Right", lambda: keys("shift+Right"), ["7", "ausgewählt"])
    quietly(lambda: keys("Up"))
    hear("the Rechenweg, Home on the sign", lambda: keys("Up"), ["Zahl minus 7"])
    # At a line's first character its word, whole, then what stands there.
    hear("the Rechenweg, Home on a line's first character", lambda: keys("Home"),
         ["Zahl", "minus"])
    hear("the Rechenweg, Shift+End", lambda: keys("shift+End"), ["Zahl minus 7", "ausgewählt"])
    # Up the lines to the bundles above the first number: the second bundle passed on, which
    # the ones got.
    quietly(lambda: keys("ctrl+Home"))
    quietly(lambda: keys("Down"))
    quietly(lambda: keys("Down"))
    quietly(lambda: keys("End"))
    # A mark of two digits one stop, heard as one mark with what the place holds then.
    hear("the Rechenweg, Left to the bundle's mark", lambda: keys("Left"),
         ["1", "Stelle 1, 1 0, also 8"])
    # Back in the list, past the conversion's field and verdict, the way and the bases: each of
    # its keys is confirmed.
    for _ in range(5):
        quietly(lambda: keys("shift+Tab"))
    hear("Alt+1 in the Verlauf", lambda: keys("alt+1"), [outcome("Zahl 1, 7 1")])
    hear("Alt+2 in the Verlauf", lambda: keys("alt+2"), [outcome("Zahl 2, 7 1")])
    hear("Ctrl+C in the Verlauf", lambda: keys("ctrl+c"), [outcome("Kopiert, 7 1")])
    # The menu's first entry at once, and nothing of the window it opens over.
    hear("Shift+F10 in the Verlauf", lambda: keys("shift+F10"),
         ["Ergebnis kopieren Strg plus C."])
    # The last entry asks before it clears: speech-dispatcher hands on its "…" as three dots,
    # which espeak-ng does not say, and reads no word for it at Orca's punctuation level.
    hear("the menu's last entry", lambda: keys("Up"), ["Verlauf leeren ..."])
    # Closed, the menu gives the focus back, and the control that has it is heard again.
    back_in_the_list = ["Verlauf.", "Liste mit 4 Einträgen.",
                        "1 0 0 minus 7 ist 7 1, Basis 8."]
    hear("Escape closes the menu", lambda: keys("Escape"), back_in_the_list)
    # The menu is made again of the same entries each time it opens, and heard each time.
    hear("the Menu key opens it again", lambda: keys("Menu"), ["Ergebnis kopieren Strg plus C."])
    # Waited for by its words: the focus comes back from the X server, on a busy machine later
    # than a quiet moment, and would be heard with the next key.
    hear("Escape closes it again", lambda: keys("Escape"), back_in_the_list)
    # What was deleted, then the entry selected after it, an utterance of its own.
    hear("Delete in the Verlauf", lambda: keys("Delete"),
         [outcome("Gelöscht, 1 0 0 minus 7 ist 7 1, Basis 8"),
          "1 0 0 geteilt durch 7 ist 1 1  Rest 1, Basis 8."])
    # Closed, the Verlauf gives the focus back to the field that had it, Zahl 2, which Alt+2
    # wrote; the calculator's window is named, as the focus comes from another window.
    hear("Ctrl+H back to Zahl 2", lambda: keys("ctrl+h"),
         ["Quadrivelmontaxier Rahmen.", "Zahl 2 Text.", "7 1.", "Basis 8."])
    quietly(lambda: keys("shift+Tab"))


def working_by_character():
    """The working of 1234 · 1234 in base 5 read by character, line by line from Home to the
    line's end: each sign a word, each digit with the place of its column, the same in every
    line (the 4 of place 4 stands in the column of place 4 in each partial product), a rule one
    stop heard as its word; then the way's signs by character too. Back in the result field."""
    hear("Ctrl+H into the Verlauf on the product", lambda: keys("ctrl+h"), None,
         last="1 2 3 4 mal 1 2 3 4 ist 2 2 0 1 0 2 1, Basis 5.")
    quietly(lambda: keys("Tab"))
    quietly(lambda: keys("Tab"))
    # The way into base 9 through base 10: the table's powers, each exponent with its "hoch".
    hear("the Umrechnung, Down to the powers", lambda: keys("Down"),
         ["Stelle 5 hoch 6, 5 hoch 5, 5 hoch 4, 5 hoch 3, 5 hoch 2, 5 hoch 1, 5 hoch 0"])
    for heard in [["5"], ["hoch 6"], ["5"], ["hoch 5"]]:
        hear(f"the Umrechnung's powers, Right to '{heard[0]}'", lambda: keys("Right"), heard)
    for _ in range(4):
        quietly(lambda: keys("Down"))
    hear("the Umrechnung's sum, Home", lambda: keys("Home"), ["Summe"])
    for heard in [["31250"], ["plus"], ["6250"], ["plus"], ["125"], ["plus"], ["10"], ["plus"],
                  ["1"], ["ist"], ["37636"]]:
        hear(f"the Umrechnung's sum, Right to '{heard[0]}'", lambda: keys("Right"), heard)
    # Past the field that checks the learner's own conversion, and its verdict.
    quietly(lambda: keys("Tab"))
    quietly(lambda: keys("Tab"))
    hear("Tab into the Rechenweg", lambda: keys("Tab"),
         ["Rechenweg nur lesbar Text.", "Aufgabe 1 2 3 4 mal 1 2 3 4, in Basis 5."])
    place = [f"Stelle {n}" for n in range(8)]
    lines = [
        ("Zahl 1 2 3 4 mal 1 2 3 4",
         [["1", place[4]], ["2", place[3]], ["3", place[2]], ["4", place[1]], ["mal"],
          ["1", place[4]], ["2", place[3]], ["3", place[2]], ["4", place[1]]]),
        ("Strich", [["Strich"]]),
        ("Teilprodukt 1 2 3 4",
         [["1", place[7]], ["2", place[6]], ["3", place[5]], ["4", place[4]]]),
        ("Teilprodukt 3 0 2 3",
         [["3", place[6]], ["0", place[5]], ["2", place[4]], ["3", place[3]]]),
        ("Teilprodukt 4 3 1 2",
         [["4", place[5]], ["3", place[4]], ["1", place[3]], ["2", place[2]]]),
        ("Teilprodukt 1 1 1 0 1",
         [["1", place[5]], ["1", place[4]], ["1", place[3]], ["0", place[2]], ["1", place[1]]]),
        ("Übertrag 1 2 2 1",
         [["1", place[7]], ["2", place[6]], ["2", place[5]], ["1", place[4]]]),
        ("Strich", [["Strich"]]),
        ("Ergebnis 2 2 0 1 0 2 1",
         [["2", place[7]], ["2", place[6]], ["0", place[5]], ["1", place[4]], ["0", place[3]],
          ["2", place[2]], ["1", place[1]]]),
    ]
    for line, stops in lines:
        hear(f"the Rechenweg, Down to '{line}'", lambda: keys("Down"), [line])
        if line == "Strich":
            # Down lands on the rule, one stop, or at its end: Home on it is that stop again,
            # heard as its word only when it comes from the end.
            quietly(lambda: keys("Home"))
            hear("the rule, Right to its end", lambda: keys("Right"), ["leer"])
            continue
        hear(f"'{line}', Home", lambda: keys("Home"), stops[0])
        for heard in stops[1:]:
            hear(f"'{line}', Right to {heard}", lambda: keys("Right"), heard)
        if line != lines[-1][0]:
            hear(f"'{line}', Right to its end", lambda: keys("Right"), ["leer"])
    # Ctrl+H from inside the working closes the Verlauf as from its list: the focus back in the
    # result field, which had it before.
    back = hear("Ctrl+H from the working back to the result field", lambda: keys("ctrl+h"),
                None, last="Basis 5.")
    if back[-3:] != ["Ergebnis nur lesbar Text.", "2 2 0 1 0 2 1.", "Basis 5."]:
        fail(f"Ctrl+H from the working: expected to hear the result field, heard {back}")
    # Opened again where it was left, in the working; back in the list, past the conversion's
    # field and verdict, the way and the bases, for the next opening, and back to the result
    # field.
    quietly(lambda: keys("ctrl+h"))
    for _ in range(5):
        quietly(lambda: keys("shift+Tab"))
    quietly(lambda: keys("ctrl+h"))


def verdict(label, key, text):
    """Return in a Prüfen field: the verdict heard once, as a notification in its words; Orca may
    echo the key's name before it, or the notification may cut that short."""
    speech.take()
    keys(key)
    heard = text
    if not speech.wait_for(heard):
        fail(f"{label}: '{heard}' was not heard within {STEP_SECONDS:.0f} s; "
             f"heard {speech.new_heard()}")
    speech.settle()
    _, spoken = speech.take()
    if [line for line in spoken if line != "Enter"] != [heard]:
        fail(f"{label}: expected to hear '{heard}' once, heard {spoken}")
    print(f"ok: {label}: {spoken}", flush=True)


def pruefen():
    """The learner's own answer to the last result, 101 + 101 in base 2, checked in the Verlauf:
    Alt+P into "Prüfen", an answer that forgets a carry, Return: the verdict heard once, in its
    words, the place first; then the right answer; Ctrl+H back to the calculator."""
    hear("Ctrl+H into the Verlauf once more", lambda: keys("ctrl+h"), None,
         last="1 0 1 plus 1 0 1 ist 1 0 1 0, Basis 2.")
    hear("Alt+P into Prüfen", lambda: keys("alt+p"), None, last="Prüfen Text.")
    quietly(lambda: type_text("1000"))
    verdict("Return checks the answer", "Return",
            "Stelle 2, 0 plus 0 plus 1 aus dem Übertrag ist 1, also 1 schreiben. "
            "Übertrag vergessen?")
    quietly(lambda: keys("BackSpace", "BackSpace", "BackSpace", "BackSpace"))
    quietly(lambda: type_text("1010"))
    verdict("Return checks the right answer", "Return", "Richtig.")
    quietly(lambda: keys("ctrl+h"))


def refusals():
    """A 21st digit typed and a pasted number of 25 digits: each refusal heard once, after its
    beep; the field keeps its 20 digits."""
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("1" * 20))
    hear("a 21st digit", lambda: type_text("1"), [outcome("Höchstens 20 Stellen")])
    quietly(lambda: keys("ctrl+a"))
    subprocess.run(["xclip", "-selection", "clipboard"], input="7" * 25, text=True, check=True,
                   timeout=20)
    hear("a paste of 25 digits", lambda: keys("ctrl+v"), [outcome("Höchstens 20 Stellen")])
    quietly(lambda: keys("ctrl+a"))
    # Orca logs an empty utterance for the deleted text, which is heard as nothing.
    hear("Delete of the whole text", lambda: keys("Delete"), ["Text ist nicht mehr ausgewählt."])
    quietly(lambda: type_text("100"))


def laptop():
    # Orca has just started again, in the laptop layout: the focus to Zahl 1, then Orca's
    # where-am-I there, Caps Lock and Return.
    hear("Tab into Zahl 1", lambda: keys("Tab"), field("Zahl 1", "101", 2))
    where_am_i("Zahl 1, Caps Lock+Return", lambda: held("Caps_Lock", "Return"),
               field("Zahl 1", "101", 2))
    say_all("Zahl 1, Caps Lock+semicolon", lambda: held("Caps_Lock", "semicolon"), "101")
    hear("Return alone still repeats", lambda: keys("Return"),
         [outcome("Ergebnis in Basis 2, 1 0 1 0")])
    # Under the window manager too, a context menu says its first entry and nothing of the
    # window, and Escape gives the focus back to the field.
    hear("Shift+F10 in Zahl 1 under openbox", lambda: keys("shift+F10"),
         ["Rückgängig Strg plus Z."])
    hear("Escape closes the menu under openbox", lambda: keys("Escape"),
         ["Quadrivelmontaxier", "Zahl 1 Text.", "1 0 1.", "Basis 2."])
    # Its list and entry waited for: on a loaded run they were heard after the menu's entry.
    hear("Ctrl+H into the Verlauf under openbox", lambda: keys("ctrl+h"), None,
         last="1 0 1 plus 1 0 1 ist 1 0 1 0, Basis 2.")
    hear("Shift+F10 in the Verlauf under openbox", lambda: keys("shift+F10"),
         ["Ergebnis kopieren Strg plus C."])
    quietly(lambda: keys("Escape"))
    verlauf_window_under_openbox()
    move("ctrl+h", "Basis 2.")
    focus_through_a_product(desktop_layout=False)


# Orca's "Could not find current location."
ORCA_CLICK_GIVEN_UP = "Aktuelle Position konnte nicht gefunden werden."


def focus_through_a_product(desktop_layout):
    """From Zahl 1, with 101 and 101 added in base 2: the result field and its where-am-I, the
    base set to 10, back to Zahl 1, 20 nines in both fields, their product by the keypad's key
    and Tab to the result. Orca must follow the focus all the way, with and without a window
    manager. In the desktop layout Ctrl and the keypad's star are Orca's own right click, at the
    caret: the field's menu opens, heard at once, and Escape gives the field back."""
    hear("Tab into Zahl 2, base 2", lambda: keys("Tab"), field("Zahl 2", "101", 2))
    hear("Tab into Ergebnis, base 2", lambda: keys("Tab"),
         result_field("1010", "Basis 2"))
    # Orca's where-am-I: the keypad's Enter on the desktop, Caps Lock and Return on a laptop.
    where_am_i_key = (lambda: keys("KP_Enter")) if desktop_layout else (
        lambda: held("Caps_Lock", "Return"))
    where_am_i("Ergebnis in base 2", where_am_i_key, result_field("1010", "Basis 2"))
    hear("Tab into Stellenwert 2", lambda: keys("Tab"),
         ["Stellenwert 2 Einstellknopf.", "Alt plus S."])
    # Orca's review of the current line: the caption and the field's value, no colon read out.
    read_line = (lambda: keys("KP_Up")) if desktop_layout else (lambda: held("Caps_Lock", "i"))
    hear("Stellenwert, read current line", read_line, ["Stellenwert 2"])
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("10"))
    BASE[0] = "10"
    hear("shift+Tab into Ergebnis", lambda: keys("shift+Tab"),
         result_field("1010", "Basis 2"))
    # In base 10 the fields' digits are read as a number.
    hear("shift+Tab into Zahl 2, base 10", lambda: keys("shift+Tab"),
         ["Zahl 2 Text.", "101 ausgewählt.", "Basis 10."])
    hear("shift+Tab into Zahl 1, base 10", lambda: keys("shift+Tab"),
         ["Zahl 1 Text.", "101 ausgewählt.", "Basis 10."])
    nines = "9" * 20
    quietly(lambda: type_text(nines))
    move("Tab", "Basis 10.")
    quietly(lambda: type_text(nines))
    product = "9" * 19 + "8" + "0" * 19 + "1"
    if desktop_layout:
        # Orca clicks through the registry, behind the keys it still has to answer for; on a
        # loaded machine its click may come after Orca has given up waiting, which it says.
        menu = "Rückgängig Strg plus Z."
        heard = hear("Orca's right click at the caret", lambda: keys("ctrl+KP_Multiply"), None,
                     last=menu)
        if heard not in ([menu], [ORCA_CLICK_GIVEN_UP, menu]):
            fail(f"Orca's right click: expected to hear the menu's first entry, heard {heard}")
        hear("Escape closes the field's menu", lambda: keys("Escape"),
             ["Quadrivelmontaxier", "Zahl 2 Text.", "20 mal das Zeichen 9.", "Basis 10."])
        command("20 nines ctrl+asterisk 20 nines", "ctrl+asterisk", "Ergebnis, " + product)
    else:
        command("20 nines ctrl+KP_Multiply 20 nines", "ctrl+KP_Multiply", "Ergebnis, " + product)
    hear("Tab into the product", lambda: keys("Tab"),
         ["Ergebnis nur lesbar Text.", f"{product} ausgewählt.", "40 Stellen, Basis 10."])


def verlauf_window_under_openbox():
    """The Verlauf's own window under a window manager, from its list: closed, the control the
    focus goes back to; a digit typed into Zahl 1 just before Ctrl+H, taken first; opened, the
    window's name once, then the list and its selected entry; Alt+1; closed again. It leaves
    the window open as it found it, and Zahl 1 as it was."""
    calculator = ["Quadrivelmontaxier Rahmen.", "Zahl 1 Text."]
    newest = "1 0 1 plus 1 0 1 ist 1 0 1 0, Basis 2."

    def opens(label, action):
        # However many entries the run has made so far.
        heard = hear(label, action, None, last=newest)
        if (len(heard) != 4 or heard[:2] != [VERLAUF_WINDOW + ".", "Verlauf."]
                or not re.fullmatch(r"Liste mit \d+ Einträgen\.", heard[2])
                or heard[3] != newest):
            fail(f"{label}: expected the window's name, the list and its entry, heard {heard}")

    hear("Ctrl+H closes the Verlauf's window", lambda: keys("ctrl+h"),
         calculator + ["1 0 1.", "Basis 2."])
    opens("a digit, then at once Ctrl+H", lambda: keys("1", "ctrl+h"))
    hear("Ctrl+H: the digit went into Zahl 1", lambda: keys("ctrl+h"),
         calculator + ["1 0 1 1.", "Basis 2."])
    opens("Ctrl+H into the Verlauf's window again", lambda: keys("ctrl+h"))
    hear("Alt+1 in the Verlauf's window", lambda: keys("alt+1"), [outcome("Zahl 1, 1 0 1 0")])
    hear("Ctrl+H back to Zahl 1", lambda: keys("ctrl+h"), calculator + ["1 0 1 0.", "Basis 2."])
    # Back as it was: 101 in Zahl 1, the Verlauf's window open with the focus in its list.
    quietly(lambda: keys("ctrl+a"))
    quietly(lambda: type_text("101"))
    quietly(lambda: keys("ctrl+h"))


if __name__ == "__main__":
    desktop() if LAYOUT == "desktop" else laptop()
    if failures:
        sys.exit(1)
