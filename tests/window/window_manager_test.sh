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
    [[ "$x" == 189 && "$y" == 114 && "$width" -ge 227 ]] || return 1
    awk -v w="$width" -v h="$height" 'BEGIN{d = h - 276 * w / 227; exit !(d > -1.5 && d < 1.5)}' ||
        return 1
    [[ "$minimum" == "$client_width $client_height" ]]
}
wait_for_frame fits ||
    fail "outer geometry $geometry, expected 227x276 scaled, at 189, 114, as small as allowed"
echo "ok: outer geometry $geometry"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
