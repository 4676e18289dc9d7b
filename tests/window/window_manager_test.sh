#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a real window manager on its own 1024 x 768 Xvfb display, room
# enough for the window where it is placed, and checks the window's outer size and place, frame
# included: as designed, both sides scaled by one factor to the desktop's font, the place as it is,
# and that the window cannot be made smaller.
# Needs: xvfb, openbox, xdotool, x11-utils.
# Usage: window_manager_test.sh path/to/quadrivelmontaxier build/design_size.sh
set -uo pipefail

usage="usage: window_manager_test.sh path/to/quadrivelmontaxier build/design_size.sh"
program=${1:?$usage}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb openbox xdotool x11-utils" Xvfb openbox xdotool xwininfo xprop

begin_session
# Room for the window at its designed place, so that it stays where it is placed.
start_xvfb 1024x768
start_openbox
start_calculator "$program"

# Placed as designed, as high as the width says for the designed size, and no smaller than it is
# now.
fits() {
    [[ "$x" == "$DESIGN_LEFT" && "$y" == "$DESIGN_TOP" && "$width" -ge "$DESIGN_WIDTH" ]] || return 1
    awk -v w="$width" -v h="$height" -v dw="$DESIGN_WIDTH" -v dh="$DESIGN_HEIGHT" \
        'BEGIN{d = h - dh * w / dw; exit !(d > -1.5 && d < 1.5)}' || return 1
    [[ "$minimum" == "$client_width $client_height" ]]
}
wait_for_frame fits ||
    fail "outer geometry $geometry, expected ${DESIGN_WIDTH}x${DESIGN_HEIGHT} scaled, at $DESIGN_LEFT, $DESIGN_TOP, as small as allowed"
echo "ok: outer geometry $geometry"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
