#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a real window manager on its own Xvfb display and checks the
# window's outer size and place, frame included: as designed, both sides scaled by one factor to
# the desktop's font, the place as it is, and that the window cannot be made smaller.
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
start_xvfb
start_openbox

start_calculator "$program"

# The frame is the window manager's window that holds ours: the child of the root window on the
# way up from the program's window.
parent_of() {
    xwininfo -tree -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
frame_of() {
    local id=$1 parent
    for _ in $(seq 10); do
        parent=$(parent_of "$id")
        [[ -n "$parent" ]] || return 1
        [[ "$parent" == "$root" ]] && { echo "$id"; return 0; }
        id=$parent
    done
    return 1
}

outer_geometry() { # of the frame: width height x y
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print w, h, x, y}'
}
minimum_size() { # that the program asks the window manager for: width height
    xprop -id "$window" WM_NORMAL_HINTS |
        sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p'
}
# Placed as designed, as high as the width says for the designed size, and no smaller than it is
# now.
fits() {
    local width height x y client_width client_height min
    frame=$(frame_of "$window") || { geometry="no frame around the window"; return 1; }
    read -r width height x y <<<"$(outer_geometry "$frame")"
    read -r client_width client_height _ <<<"$(outer_geometry "$window")"
    min=$(minimum_size)
    geometry="${width}x${height}+${x}+${y}, client ${client_width}x${client_height}, minimum ${min}"
    [[ "$x" == "$DESIGN_LEFT" && "$y" == "$DESIGN_TOP" && "$width" -ge "$DESIGN_WIDTH" ]] || return 1
    awk -v w="$width" -v h="$height" -v dw="$DESIGN_WIDTH" -v dh="$DESIGN_HEIGHT" \
        'BEGIN{d = h - dh * w / dw; exit !(d > -1.5 && d < 1.5)}' || return 1
    [[ "$min" == "$client_width $client_height" ]]
}

# The program fits its size once the window manager has told the frame; allow it a moment.
wait_until fits ||
    fail "outer geometry $geometry, expected ${DESIGN_WIDTH}x${DESIGN_HEIGHT} scaled, at $DESIGN_LEFT, $DESIGN_TOP, as small as allowed"
echo "ok: outer geometry $geometry"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
