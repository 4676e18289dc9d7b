#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Verlauf in the built program under a real window manager on its own Xvfb display, driven
# by real keys: Ctrl+H opens it beside the window, an entry is chosen with the arrow keys, its
# result, its bases and the way of a conversion chosen by the bases' caret are read through the
# X clipboard, Alt+1 takes it back, and once closed the window is exactly as large as at its
# start.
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
# Room beside the window for the panel at any test font.
start_xvfb 1280x1024
start_openbox
start_calculator "$program"
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

expect() { # label, expected, actual
    [[ "$3" == "$2" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1"
}
client_size() { xwininfo -id "$window" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}'; }
# The frame is fitted once the window manager has told the program how wide it is: the window,
# frame included, then has the design's proportions, and is as small as the program allows.
fitted() {
    awk -v w="$width" -v h="$height" -v dw="$DESIGN_WIDTH" -v dh="$DESIGN_HEIGHT" \
        'BEGIN{d = h - dh * w / dw; exit !(d > -1.5 && d < 1.5)}' &&
        [[ "$minimum" == "$client_width $client_height" ]]
}
wait_for_frame fitted || fail "the frame is not fitted: $geometry"
closed="${client_width}x${client_height}"
echo "ok: smallest size at the start"
widened() { [[ "$(client_size)" != "$closed" ]]; }
closed_again() { [[ "$(client_size)" == "$closed" ]]; }

# Base 8 at the start: 12 + 3, then 12 * 3.
xdotool type --delay 50 0012
xdotool key --delay 50 Tab
xdotool type --delay 50 0003
xdotool key --delay 100 ctrl+plus ctrl+asterisk
xdotool key ctrl+h
wait_until widened
open=$(client_size)
[[ "${open%x*}" -gt "${closed%x*}" && "${open#*x}" == "${closed#*x}" ]] ||
    fail "the window does not widen for the panel: $closed, then $open"
echo "ok: opened beside the window, $closed to $open"
settled_picture "$work/open.png"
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
for line in "Stelle +8¹ = 8 · 1 =  8" "Summe +13" "Ergebnis +Basis 10: 13"; do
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

# The working of the same entry, the next text down.
working=$(copied_by Tab ctrl+a ctrl+c)
grep -qxE "Ergebnis +1 5" <<<"$working" || fail "no result line in the working: $working"
echo "ok: the sum's working through the clipboard"

# Back to the list, Alt+1 puts 15 into the first field; Tab goes round to it past the texts.
expect "Alt+1 writes the entry into Zahl 1" 15 \
    "$(copied_by shift+Tab shift+Tab shift+Tab alt+1 Tab Tab Tab Tab ctrl+a ctrl+c)"

xdotool key ctrl+h
wait_until closed_again
expect "closed again, as small as at the start" "$closed" "$(client_size)"
expect "smallest size closed" "$closed" "$(minimum_size "$window" | tr " " x)"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
