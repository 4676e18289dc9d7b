#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display and reads the icon sizes that the window
# offers to window managers and task bars (_NET_WM_ICON): the 14 of small title bars and every
# theme size that fits into one X request, 16 to 128.
# Needs: xvfb, xdotool, x11-utils.   Usage: x11_icon_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: x11_icon_test.sh path/to/quadrivelmontaxier}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
bound_time 60 "$@"
require_tools "xvfb xdotool x11-utils" Xvfb xdotool xprop

begin_session
start_xvfb
start_calculator "$program"
offered=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' |
    tr '\n' ' ')
[[ $offered == "14x14 16x16 22x22 24x24 32x32 48x48 64x64 128x128 " ]] ||
    fail "the window offers its icon at: ${offered:-no size}"
echo "icon sizes offered on X11: $offered"
