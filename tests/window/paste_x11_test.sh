#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes from another X client into the built program on its own Xvfb display: the clipboard by
# Ctrl+V, the X selection by the middle button. A number past 20 digits is refused whole, the
# blanks and line break around one are dropped, and the result is that of what was pasted; the
# base field refuses whole what it would not take typed, and its menu leaves what is typed there.
# Needs: xvfb, xdotool, xclip, x11-utils.
# Usage: paste_x11_test.sh path/to/quadrivelmontaxier build/design_size.sh
set -uo pipefail

usage="usage: paste_x11_test.sh path/to/quadrivelmontaxier build/design_size.sh"
program=${1:?$usage}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb xdotool xclip x11-utils" Xvfb xdotool xclip xwininfo timeout

begin_session
start_xvfb

start_calculator "$program"
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
measure_scale

expect() { # label, expected, actual
    [[ "$3" == "$2" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1 = '$3'"
}

# The text of the field that has the focus, through the clipboard.
focused_text() { copied_by ctrl+a ctrl+c; }

# Another program owns the clipboard, as a terminal does after a copy; xclip serves it until
# the next one takes over, and the paste comes once it does.
offer() { # selection, text
    printf '%s' "$2" | timeout 10 xclip -quiet -selection "$1" >/dev/null 2>&1 &
    wait_until offered "$1" "$2" || fail "xclip does not offer the $1"
}

offered() { # selection, text
    [[ $(timeout 5 xclip -o -selection "$1" 2>/dev/null) == "$(printf '%s' "$2")" ]]
}

# The focus starts in Zahl1Edit with its "0" selected. Base 8.
offer clipboard 1234567012345670123456701
xdotool key --delay 50 ctrl+v
expect "a 25-digit paste, refused whole" 0 "$(focused_text)"

offer clipboard $'  1234567\n'
xdotool key --delay 50 ctrl+a ctrl+v
expect "a paste with blanks and a line break around" 1234567 "$(focused_text)"

# The middle button pastes the X selection where it is pressed, into Zahl2Edit's emptied text.
xdotool key --delay 50 Tab BackSpace
offer primary $'\t7\n'
# shellcheck disable=SC2046 # two numbers
xdotool mousemove --window "$window" $(at 100 106) click 2
expect "the middle button's paste" 7 "$(focused_text)"

xdotool key ctrl+plus
xdotool key --delay 50 Tab
expect "the sum of what was pasted" 1234576 "$(focused_text)"

# The base field takes a paste as it takes typing, whole or not at all: from the result field,
# Tab selects its "8".
xdotool key --delay 50 Tab
offer clipboard 99
xdotool key --delay 50 ctrl+v
expect "a base past ten, refused whole" 8 "$(focused_text)"
offer clipboard $' 10\n'
xdotool key --delay 50 ctrl+v
expect "a base with blanks around" 10 "$(focused_text)"
# Qt's own paste would take the signs, cut to the 32,767 characters its editor holds.
offer primary "$(printf '+-%.0s' $(seq 20000))"
# shellcheck disable=SC2046 # two numbers
xdotool mousemove --window "$window" $(at 95 23) click 2
sleep 0.3
expect "40,000 signs by the middle button, refused whole" 10 "$(focused_text)"

# The base field's menu, by the Menu key and closed again, leaves an unfinished base as it was
# typed; leaving the field puts back the base in force.
xdotool key --delay 50 ctrl+a 1 Menu
sleep 0.3
xdotool key --delay 50 Escape
expect "an unfinished base after its menu" 1 "$(focused_text)"
xdotool key --delay 50 shift+Tab Tab
expect "the base in force after leaving the field" 10 "$(focused_text)"

kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
