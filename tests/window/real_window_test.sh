#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display, types and clicks with real X input and reads
# the result field through the X clipboard. A missing tool fails the test: the test script
# installs them all.
# Needs: xvfb, xdotool, xclip, x11-utils, x11-xkb-utils, imagemagick.
# Usage: real_window_test.sh path/to/quadrivelmontaxier build/design_size.sh
set -uo pipefail

usage="usage: real_window_test.sh path/to/quadrivelmontaxier build/design_size.sh"
program=${1:?$usage}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb xdotool xclip x11-utils x11-xkb-utils imagemagick" Xvfb xdotool xclip xwininfo \
    setxkbmap import compare timeout

begin_session
start_xvfb

start_calculator "$program"
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
# The window is laid out for the desktop's font; every designed position scales with it.
measure_scale
echo "scale to the font: $scale"

# Tab from Zahl2Edit reaches ErgebnisEdit, which selects its text; copy it and read it back.
expect_result() { # label, expected
    local result
    result=$(copied_by Tab ctrl+a ctrl+c)
    [[ "$result" == "$2" ]] || fail "$1: expected '$2', got '$result'"
    echo "ok: $1 = '$2'"
}

click_button() { # designed x offset of the button inside the window
    # shellcheck disable=SC2046 # two numbers
    xdotool mousemove --window "$window" $(at "$1" 147) click 1
}

# Start: focus in Zahl1Edit with "0" selected, so typing replaces it. Base 8: 0012 + 0003.
xdotool type --delay 50 0012
xdotool key --delay 50 Tab
xdotool type --delay 50 0003
click_button 51
expect_result "sum in base 8" 15

# Focus is now in ErgebnisEdit; Tab reaches the base field. Two steps up: base 10.
xdotool key --delay 50 Tab Up Up
# Click into Zahl1Edit, replace its text, Tab to Zahl2Edit (selected on Tab) and type.
# shellcheck disable=SC2046 # two numbers
xdotool mousemove --window "$window" $(at 100 66) click 1
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 100
xdotool key --delay 50 Tab
xdotool type --delay 50 7
click_button 147
expect_result "quotient in base 10" "14  Rest 2"

# The shortcuts through the real keymap, main keys and keypad; each time back from
# ErgebnisEdit to Zahl2Edit first, which the shortcut must leave focused.
shortcut() { # label, keys, expected
    xdotool key --delay 50 shift+Tab "$2"
    expect_result "$1" "$3"
}
shortcut "product by Ctrl+*" ctrl+asterisk 700
shortcut "difference by Ctrl+keypad minus" ctrl+KP_Subtract 93
shortcut "sum by Ctrl+Plus" ctrl+plus 107
shortcut "quotient by Ctrl+keypad slash" ctrl+KP_Divide "14  Rest 2"
# On a German keyboard the asterisk and the slash take Shift, which the keys allow.
setxkbmap -display "$DISPLAY" de || fail "no German keyboard layout (Debian package: xkb-data)"
shortcut "product by Ctrl+* on a German keyboard" ctrl+asterisk 700
shortcut "quotient by Ctrl+/ on a German keyboard" ctrl+slash "14  Rest 2"
setxkbmap -display "$DISPLAY" us

# A 40-digit result shows its leading digits: the result field looks exactly as it does for a
# 25-digit result that starts with the same 25 characters. Scrolled to their ends, the two would
# show different digits. The pointer stays off the window, so no tooltip covers the field.
xdotool mousemove 0 0
# The field as the command left it, once the program has handled the command: it has then copied
# Zahl2Edit's text, where the focus stays.
result_field() { # Zahl2Edit's text, picture file
    [[ $(copied_by ctrl+a ctrl+c) == "$1" ]] || fail "Zahl2Edit holds '$clipboard', not $1"
    settled_picture "$work/window.png"
    # shellcheck disable=SC2046 # four numbers
    read -r left top width height <<<"$(at 40 184 121 21)"
    convert "$work/window.png" -crop "${width}x${height}+${left}+${top}" +repage "$2"
}
nines=99999999999999999999
# From ErgebnisEdit back to Zahl1Edit, which selects its text, so typing replaces it.
xdotool key --delay 50 shift+Tab shift+Tab
xdotool type --delay 20 "$nines"
xdotool key --delay 50 Tab
xdotool type --delay 20 "$nines"
xdotool key ctrl+asterisk
result_field "$nines" "$work/long.png"
expect_result "twenty nines times twenty nines" 9999999999999999999800000000000000000001
xdotool key --delay 50 shift+Tab shift+Tab
xdotool type --delay 20 99999999999999999998
xdotool key --delay 50 Tab
xdotool type --delay 20 100000
xdotool key ctrl+asterisk
result_field 100000 "$work/short.png"
expect_result "a 25-digit product" 9999999999999999999800000
differing=$(compare -metric AE "$work/long.png" "$work/short.png" null: 2>&1)
[[ "$differing" == 0 ]] || fail "the 40-digit result does not show its leading digits ($differing pixels differ)"
echo "ok: the 40-digit result shows its leading digits"

kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
