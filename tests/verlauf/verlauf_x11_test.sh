#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Verlauf in the built program under a real window manager on its own Xvfb display of
# 1366 x 768, driven by real keys: Ctrl+H opens its own window beside the calculator's, wholly on
# the screen, while the calculator's window keeps its size and place; an entry is chosen with the
# arrow keys, its result, its bases and the way of a conversion chosen by the bases' caret are read
# through the X clipboard, Alt+1 takes it back, Escape closes the window and the focus is back in
# the field that had it; opened again, the window comes back where it was.
# Needs: xvfb, openbox, xdotool, xclip, x11-utils, imagemagick.
# Usage: verlauf_x11_test.sh path/to/quadrivelmontaxier build/design_size.sh
set -uo pipefail

usage="usage: verlauf_x11_test.sh path/to/quadrivelmontaxier build/design_size.sh"
program=${1:?$usage}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb openbox xdotool xclip x11-utils imagemagick" Xvfb openbox xdotool xclip xwininfo xprop import compare

begin_session
start_xvfb 1366x768
start_openbox
start_calculator "$program"
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

expect() { # label, expected, actual
    [[ "$3" == "$2" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1"
}
# The frame is fitted once the window manager has told the program how wide it is: the window,
# frame included, then has the design's proportions, and is as small as the program allows.
fitted() {
    awk -v w="$width" -v h="$height" -v dw="$DESIGN_WIDTH" -v dh="$DESIGN_HEIGHT" \
        'BEGIN{d = h - dh * w / dw; exit !(d > -1.5 && d < 1.5)}' &&
        [[ "$minimum" == "$client_width $client_height" ]]
}
wait_for_frame fitted || fail "the frame is not fitted: $geometry"
calculator="$width $height $x $y"
echo "ok: the calculator's window at the start: $geometry"

# Base 8 at the start: 12 + 3, then 12 * 3.
xdotool type --delay 50 0012
xdotool key --delay 50 Tab
xdotool type --delay 50 0003
xdotool key --delay 100 ctrl+plus ctrl+asterisk
xdotool key ctrl+h
verlauf=$(timeout 10 xdotool search --sync --onlyvisible --all --pid "$program_pid" \
    --name '^Verlauf – Quadrivelmontaxier$' | head -n1)
[[ -n "$verlauf" ]] || fail "no window 'Verlauf – Quadrivelmontaxier'"
verlauf_framed() {
    verlauf_frame=$(frame_of "$verlauf") &&
        read -r v_width v_height v_x v_y <<<"$(outer_geometry "$verlauf_frame")" &&
        [[ "$v_x" -gt 0 || "$v_y" -gt 0 ]]
}
wait_until verlauf_framed || fail "the Verlauf's window is not framed"
read_framed_geometry
expect "the calculator's window neither grows nor moves" "$calculator" "$width $height $x $y"
(( v_x >= x + width && v_x + v_width <= 1366 && v_y >= 0 && v_y + v_height <= 768 )) ||
    fail "the Verlauf's window is not beside the calculator's on the screen: ${v_width}x${v_height}+${v_x}+${v_y}, the calculator's $geometry"
echo "ok: the Verlauf's window beside the calculator's: ${v_width}x${v_height}+${v_x}+${v_y}"
window=$verlauf settled_picture "$work/open.png"
[[ -n "${VERLAUF_SCREENSHOT:-}" ]] && cp "$work/open.png" "$VERLAUF_SCREENSHOT"

# The focus is in the list, on the newest entry; Down goes to the sum.
expect "the sum's result copied from the list" 15 "$(copied_by Down ctrl+c)"
bases=$(copied_by Tab ctrl+a ctrl+c)
for line in "Basis 2: 1101" "Basis 8 (gerechnet): 15" "Basis 10: 13"; do
    grep -qxF "$line" <<<"$bases" || fail "no line '$line' in the bases: $bases"
done
expect "nine lines of bases" 9 "$(grep -c "" <<<"$bases")"
echo "ok: the sum's bases through the clipboard"

# The way into base 10, the next text down: the entry is of base 8, and selecting all the bases
# to copy them chose nothing.
way=$(copied_by Tab ctrl+a ctrl+c)
for line in "Stelle +8¹  8⁰" "Stellenwert +8   1" "Ziffer +1   5" "Summe +8 \\+ 5 = 13" \
    "Ergebnis +Basis 10: 13"; do
    grep -qxE "$line" <<<"$way" || fail "no line '$line' in the way into base 10: $way"
done
echo "ok: the way into base 10 through the clipboard"

# The caret put on the first line of the bases chooses base 2.
way=$(copied_by shift+Tab ctrl+Home Tab ctrl+a ctrl+c)
for line in "Teilen +13 : 2 = 6 Rest 1" "Ablesen +Reste von unten nach oben gelesen: 1 1 0 1" \
    "Ergebnis +Basis 2: 1101"; do
    grep -qxE "$line" <<<"$way" || fail "no line '$line' in the way into base 2: $way"
done
echo "ok: the way into base 2, chosen by the caret, through the clipboard"

# The working of the same entry, the next text down past the field that checks a conversion
# and its verdict.
working=$(copied_by Tab Tab Tab ctrl+a ctrl+c)
grep -qxE "Ergebnis +1 5" <<<"$working" || fail "no result line in the working: $working"
echo "ok: the sum's working through the clipboard"

# Tab goes round the Verlauf's window, past "Prüfen:" and its verdict, to the list; Alt+1 puts
# 15 into the first field, Escape closes the window, and the focus is back in the second field,
# which had it before.
expect "Alt+1 writes the entry into Zahl 1, Escape gives the focus back" 15 \
    "$(copied_by Tab Tab Tab alt+1 Escape shift+Tab ctrl+a ctrl+c)"
timeout 5 xdotool search --onlyvisible --name '^Verlauf – Quadrivelmontaxier$' >/dev/null &&
    fail "the Verlauf's window is still shown after Escape"
read_framed_geometry
expect "closed, the calculator's window as at the start" "$calculator" "$width $height $x $y"

# Opened again, it comes back where it was, which a window manager may not do for a window
# mapped anew.
chosen="$v_x $v_y $v_width $v_height"
xdotool key ctrl+h
# A closed window is given a new one by the window system when it opens again.
verlauf=$(timeout 10 xdotool search --sync --onlyvisible --all --pid "$program_pid" \
    --name '^Verlauf – Quadrivelmontaxier$' | head -n1)
reopened() { verlauf_framed 2>/dev/null && [[ "$v_x $v_y $v_width $v_height" == "$chosen" ]]; }
wait_until reopened || fail "opened again, the Verlauf's window is ${v_width}x${v_height}+$v_x+$v_y, not as before: $chosen"
echo "ok: opened again where it was"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
