#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display at a scale factor of 1.5 (QT_SCALE_FACTOR), as a
# desktop of 144 dpi has it, and reads the four button pictures off a screenshot: they must be
# drawn for the screen's own pixels, pure red and nothing in between. A picture drawn for another
# ratio and scaled would be smeared into reddish greys at every edge of a sign.
# Needs: xvfb, xdotool, x11-utils, imagemagick.
# Usage: scale_factor_test.sh path/to/quadrivelmontaxier build/design_size.sh [screenshot.png]
set -uo pipefail

usage="usage: scale_factor_test.sh path/to/quadrivelmontaxier build/design_size.sh [screenshot.png]"
program=${1:?$usage}
screenshot=${3:-}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb xdotool x11-utils imagemagick" Xvfb xdotool xwininfo import convert compare timeout

begin_session
start_xvfb 1024x768
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
export QT_SCALE_FACTOR=1.5
start_calculator "$program"
measure_scale
xdotool mousemove 0 0

# The row of buttons, counted by colour: pure red, and reddish pixels that are not pure red; read
# once the window is painted, its buttons showing red at all.
# shellcheck disable=SC2046 # numbers
read -r x y width height <<<"$(at 40 136 119 22)"
count_red() {
    settled_picture "$work/window.png"
    read -r red smeared <<<"$(convert "$work/window.png" -crop "${width}x${height}+${x}+${y}" +repage \
        -depth 8 txt:- | awk -F'[(),]' 'NR > 1 {
            r = $3; g = $4; b = $5
            if (r == 255 && g == 0 && b == 0) red++
            else if (r > g + 40 && r > b + 40) smeared++
        } END { print red + 0, smeared + 0 }')"
    ((red > 0))
}
wait_until count_red || fail "the window shows no button pictures"
[[ -z "$screenshot" ]] || cp "$work/window.png" "$screenshot"
echo "scale $scale: $red pure red pixels, $smeared smeared ones"
# Four signs of about 13 x 3 pixels and more each, at 1.5 times the design.
((red >= 4 * 13 * 3 * 2)) || fail "only $red pure red pixels in the button pictures"
((smeared == 0)) || fail "$smeared smeared pixels in the button pictures: not drawn for the screen's pixels"
echo "ok: the button pictures are sharp at a scale factor of 1.5"

kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
