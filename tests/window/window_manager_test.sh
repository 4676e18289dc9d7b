#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a real window manager on its own 1024 x 768 Xvfb display, room
# enough for the window where it is placed, and checks the window's outer size and place, frame
# included: 227 x 276 at 189, 114, both sides scaled by one factor to the desktop's font, and that
# the window cannot be made smaller.
# Needs: xvfb, openbox, xdotool, x11-utils.   Usage: window_manager_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: window_manager_test.sh path/to/quadrivelmontaxier}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
bound_time 60 "$@"
require_tools "xvfb openbox xdotool x11-utils" Xvfb openbox xdotool xwininfo xprop

begin_session
# Room for the window at 189, 114, so that it stays where it is placed.
start_xvfb 1024x768
start_window_manager
start_calculator "$program"

# Placed as designed, as high as the width says for 227 x 276, and no smaller than it is now.
fits() {
    local width height x y client_width client_height min
    read -r width height x y <<<"$(outer_geometry "$frame")"
    read -r client_width client_height _ <<<"$(outer_geometry "$window")"
    min=$(minimum_size "$window")
    geometry="${width}x${height}+${x}+${y}, client ${client_width}x${client_height}, minimum ${min}"
    [[ "$x" == 189 && "$y" == 114 && "$width" -ge 227 ]] || return 1
    awk -v w="$width" -v h="$height" 'BEGIN{d = h - 276 * w / 227; exit !(d > -1.5 && d < 1.5)}' ||
        return 1
    [[ "$min" == "$client_width $client_height" ]]
}

# The program fits its size once the window manager has told the frame; allow it a moment.
for _ in $(seq 30); do
    frame=$(frame_of "$window") || fail "no frame around the window"
    fits && break
    sleep 0.2
done
fits || fail "outer geometry $geometry, expected 227x276 scaled, at 189, 114, as small as allowed"
echo "ok: outer geometry $geometry"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
