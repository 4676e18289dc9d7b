#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Verlauf's "Prüfen:" field by keys and by ear, through AT-SPI, with real X keys typed 10 ms
apart while key_listener.py holds each key as a screen reader does.

Ctrl+H, then Alt+P, the learner's answer and Return in one go: Alt+P takes the focus to the
field, the answer's digits typed after it land there, and Return checks it: the verdict
stands in "Prüfen, Antwort" and is shown once as a notification, in its spoken words; the
calculator's own Return (its last command again) does not run. Typing again clears the verdict;
Tab reaches the verdict, and Alt+P from there and from the list goes back to the field. And
"Umrechnung prüfen" below the way checks the learner's digits of the conversion.

Arguments: the folder of the screen reader tests' shared AT-SPI helpers and the listener's output.
Needs DISPLAY and DBUS_SESSION_BUS_ADDRESS of a session whose a11y bus already reports a screen
reader, and the calculator started there with the focus in Zahl2Edit. Exit 0 on success."""
import subprocess
import sys

sys.path.insert(0, sys.argv[1])
from atspi_window import (Atspi, descendants, fail, pump_until, text_of,  # noqa: E402
                          wait_for_window)

DELAY_MS = "10"
WAIT = 5.0
# 432 + 343 in base 5 is 1330; 1230 forgets the carry into place 3.
VERDICT = ("Stelle 3: 4 + 3 + 1 aus dem Übertrag = 1 3, also 3 schreiben, 1 übertragen. "
           "Übertrag vergessen?")
SPOKEN = ("Stelle 3, 4 plus 3 plus 1 aus dem Übertrag ist 1 3, also 3 schreiben, 1 übertragen. "
          "Übertrag vergessen?")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", DELAY_MS, *names], check=True, timeout=20)


def application_of(window):
    return window.get_application()


def control(application, name):
    """The first control of that name in any of the program's windows."""
    found = []

    def look():
        found.clear()
        found.extend(c for c in descendants(application) if c.get_name() == name)
        return bool(found)

    if not pump_until(look, WAIT):
        fail(f"no control named '{name}'")
    return found[0]


def focused(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.FOCUSED)


def main():
    window = wait_for_window()
    application = application_of(window)
    events = []

    def on_event(event):
        events.append((event.type, event.source.get_name(), event.source.get_role_name(),
                       event.detail1))

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")

    # Base 5, 432 + 343, from Zahl 2 where the set-up leaves the focus.
    keys("shift+Tab", "4", "3", "2", "Tab", "3", "4", "3", "alt+s", "ctrl+a", "5", "ctrl+plus")
    ergebnis = control(application, "Ergebnis")
    if not pump_until(lambda: text_of(ergebnis) == "1 3 3 0", WAIT):
        fail(f"432 + 343 in base 5 gave '{text_of(ergebnis)}'")
    print("ok: 432 + 343 in base 5 is 1 3 3 0")

    # The Verlauf's window first, with the focus in its list: keys typed before the window
    # system has given it the focus would go to the calculator's.
    keys("ctrl+h")
    liste = control(application, "Verlauf")
    if not pump_until(lambda: focused(liste), WAIT):
        fail("Ctrl+H: the Verlauf's list has no focus")
    del events[:]
    keys("alt+p", "1", "2", "3", "0", "Return")
    feld = control(application, "Prüfen")
    antwort = control(application, "Prüfen, Antwort")
    if not pump_until(lambda: text_of(antwort) == VERDICT, WAIT):
        fail(f"the verdict says '{text_of(antwort)}', expected '{VERDICT}'")
    if text_of(feld) != "1230" or not focused(feld):
        fail(f"'Prüfen' holds '{text_of(feld)}', focused: {focused(feld)}")
    print("ok: Alt+P, 1230, Return: the digits in 'Prüfen', which keeps the focus")

    def announced():
        return [e[1] for e in events if e[2] == "notification" and e[3] == 1]

    pump_until(lambda: announced(), WAIT)
    # Anything else would come at once with it; a second one would be a second utterance.
    pump_until(lambda: len(announced()) > 1, 0.5)
    if announced() != [SPOKEN]:
        fail(f"expected the one notification '{SPOKEN}', got {announced()}")
    print("ok: the verdict shown once as a notification, in its spoken words")
    if text_of(ergebnis) != "1 3 3 0":
        fail(f"Return in 'Prüfen' reached the calculator: Ergebnis '{text_of(ergebnis)}'")

    keys("BackSpace")
    if not pump_until(lambda: text_of(antwort) == "", WAIT):
        fail(f"typing left the verdict '{text_of(antwort)}'")
    print("ok: typing clears the verdict")

    keys("BackSpace", "BackSpace", "BackSpace", "1", "3", "3", "0", "Return", "Tab")
    if not pump_until(lambda: focused(antwort), WAIT):
        fail("Tab from 'Prüfen' does not reach its verdict")
    if text_of(antwort) != "Richtig.":
        fail(f"1330 is right, the verdict says '{text_of(antwort)}'")
    keys("alt+p")
    if not pump_until(lambda: focused(feld), WAIT):
        fail("Alt+P from the verdict does not go back to 'Prüfen'")
    keys("shift+Tab", "shift+Tab", "alt+p", "7")
    if not pump_until(lambda: focused(feld) and text_of(feld).endswith("7"), WAIT):
        fail(f"Alt+P and 7 after two Shift+Tabs: 'Prüfen' holds '{text_of(feld)}'")
    print("ok: Tab reaches the verdict; Alt+P goes back to the field, the key after it lands there")

    # Below the way into base 10 (1330 of base 5 is 215): 225 is wrong at the tens, which the
    # table's sum gives.
    umrechnung = control(application, "Umrechnung prüfen")
    umrechnung_antwort = control(application, "Umrechnung prüfen, Antwort")
    keys("shift+Tab", "shift+Tab", "shift+Tab")
    if not pump_until(lambda: focused(umrechnung), WAIT):
        fail("three Shift+Tabs from 'Prüfen' do not reach 'Umrechnung prüfen'")
    keys("2", "2", "5", "Return")
    expected = "Stelle 2: die Summe der Stellenwerte ist 2 1 5, also 1."
    if not pump_until(lambda: text_of(umrechnung_antwort) == expected, WAIT):
        fail(f"the conversion's verdict says '{text_of(umrechnung_antwort)}', expected '{expected}'")
    print("ok: 'Umrechnung prüfen' names the first wrong digit of the way into base 10")


if __name__ == "__main__":
    main()
