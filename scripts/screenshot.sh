#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built calculator on a virtual X display of 1366 x 768 under openbox, at the default
# font, runs one example sum (base 8: 0012 + 0003) and saves a picture of the real window to
# docs/screenshot.png; then a product with a zero digit in its multiplier (base 5: 1234 · 403),
# the Verlauf's window opened (Ctrl+H) beside the calculator's with its bases, way and working:
# both windows with their frames, as the screen shows them, to docs/verlauf.png; the way of 83 of base 10 into base 2 to docs/umrechnung.png; and
# 1432 + 1344 of base 5 checked against the answer 3231, whose carry is forgotten, to
# docs/pruefen.png.
# Needs: xvfb, openbox, xdotool, x11-utils, imagemagick. Usage: scripts/screenshot.sh [program]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-"$root/build/quadrivelmontaxier"}
output="$root/docs/screenshot.png"
verlauf="$root/docs/verlauf.png"
umrechnung="$root/docs/umrechnung.png"
pruefen="$root/docs/pruefen.png"

# shellcheck source=scripts/x_session.sh
. "$root/scripts/x_session.sh"
require_tools "xvfb openbox xdotool x11-utils imagemagick" Xvfb openbox xdotool xwininfo import convert
[[ -x "$program" ]] || fail "not built: $program (run scripts/run.sh or cmake --build build first)"
load_design "$(dirname "$program")/design_size.sh"

begin_session
start_xvfb 1366x768
start_openbox
start_calculator "$program"
sleep 0.5
measure_scale
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

xdotool type --delay 50 0012
xdotool key Tab
xdotool type --delay 50 0003
# shellcheck disable=SC2046 # two numbers each
xdotool mousemove --window "$window" $(at 51 147) click 1
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 200 260)
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "saved: $output"

# Base 5: Alt+S to the base field, three steps down from 8; then into the first field.
xdotool key --delay 50 alt+s Down Down Down
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 100 66) click 1
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 1234
xdotool key Tab ctrl+a
xdotool type --delay 50 403
xdotool key --delay 100 ctrl+asterisk ctrl+h
# The Verlauf's window as it shows now: closed and opened again, it may be another X window.
verlauf_window() {
    local found
    found=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" \
        --name '^Verlauf' | head -n1)
    [[ -n "$found" ]] || fail "the Verlauf's window did not appear"
    echo "$found"
}
# The pointer out of the way, over neither window.
xdotool mousemove 1360 760
sleep 0.8
# Both windows with their frames: the part of the screen from the one's top left to the other's
# bottom right, a quiet grey wherever neither window is.
read -r w1 h1 x1 y1 <<<"$(outer_geometry "$(frame_of "$window")")"
read -r w2 h2 x2 y2 <<<"$(outer_geometry "$(frame_of "$(verlauf_window)")")"
left=$((x1 < x2 ? x1 : x2))
top=$((y1 < y2 ? y1 : y2))
right=$((x1 + w1 > x2 + w2 ? x1 + w1 : x2 + w2))
bottom=$((y1 + h1 > y2 + h2 ? y1 + h1 : y2 + h2))
import -window root "$work/screen.png"
convert -size "$((right - left))x$((bottom - top))" xc:'#d4d4d4' \
    \( "$work/screen.png" -crop "${w1}x${h1}+$x1+$y1" +repage \) \
    -geometry "+$((x1 - left))+$((y1 - top))" -composite \
    \( "$work/screen.png" -crop "${w2}x${h2}+$x2+$y2" +repage \) \
    -geometry "+$((x2 - left))+$((y2 - top))" -composite "$verlauf"
echo "saved: $verlauf"

# The Verlauf closed (Escape, the focus back in Zahl 2), base 10, 83 + 0: its way into base 2,
# the first target of an entry of base 10.
xdotool key --delay 50 Escape alt+s ctrl+a
xdotool type --delay 50 10
xdotool key Tab ctrl+a
xdotool type --delay 50 83
xdotool key Tab ctrl+a
xdotool type --delay 50 0
xdotool key --delay 100 ctrl+plus ctrl+h
sleep 0.8
import -window "$(verlauf_window)" "$umrechnung"
echo "saved: $umrechnung"

# Base 5, 1432 + 1344 = 3331, and the answer 3231 checked in Prüfen (Alt+P, Return).
xdotool key --delay 50 Escape alt+s ctrl+a
xdotool type --delay 50 5
xdotool key Tab ctrl+a
xdotool type --delay 50 1432
xdotool key Tab ctrl+a
xdotool type --delay 50 1344
xdotool key --delay 100 ctrl+plus ctrl+h alt+p
xdotool type --delay 50 3231
xdotool key Return
sleep 0.8
import -window "$(verlauf_window)" "$pruefen"
echo "saved: $pruefen"
