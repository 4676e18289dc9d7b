#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a real window manager (openbox) on a 1366 x 768 Xvfb screen with
# the desktop's font at 24 pt, at which the window scaled to the font would be taller than the
# screen. The whole window, frame included, must lie within the screen, as large as the screen's
# height allows, no smaller than it starts, with its font made smaller so that twenty digits still
# fit into a field; and a 40-digit product, typed and clicked with real X input, must still come
# out whole through the clipboard.
# Needs: xvfb, openbox, xdotool, xclip, x11-utils, imagemagick, qt6-gtk-platformtheme,
# fonts-dejavu-core.   Usage: screen_fit_test.sh path/to/quadrivelmontaxier build/design_size.sh [screenshot.png]
set -uo pipefail

usage="usage: screen_fit_test.sh path/to/quadrivelmontaxier build/design_size.sh [screenshot.png]"
program=${1:?$usage}
screenshot=${3:-}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb openbox xdotool xclip x11-utils imagemagick" Xvfb openbox xdotool xclip xwininfo xprop import convert compare timeout

begin_session
private_runtime_dir
start_xvfb 1366x768
gtk_desktop
desktop_font 24
start_openbox
start_calculator "$program"

# Within the screen, frame included, at least 90 % of its height (the factor reduced no further
# than the screen asks), and the client no smaller than allowed.
fits() {
    ((x >= 0 && y >= 0 && x + width <= 1366 && y + height <= 768)) || return 1
    ((height >= 768 * 9 / 10)) || return 1
    [[ "$minimum" == "$client_width $client_height" ]]
}
wait_for_frame fits || fail "outer geometry $geometry does not fit the 1366x768 screen as it should"
echo "ok: outer geometry $geometry"

measure_scale
multiply_twenty_nines
[[ -z "$screenshot" ]] || import -window root "$screenshot"

# The window's font came down with its factor: the first field shows its twenty digits whole.
# shellcheck disable=SC2046 # numbers
columns=$(ink "$(crop $(at 40 56 121 21))" columns)
digits=$(grep -o '#\+' <<<"$columns" | wc -l)
if ((digits != 20)) || ! [[ "$columns" =~ \#\.\.+$ ]]; then
    fail "the first field shows $digits dark runs, not twenty whole digits: $columns"
fi
echo "ok: twenty digits stand whole in the first field"
# Tab from the second field to the result, which is selected whole and copied.
product=$(copied_by Tab ctrl+a ctrl+c)
[[ "$product" == 9999999999999999999800000000000000000001 ]] ||
    fail "twenty nines times twenty nines gave '$product'"
echo "ok: the 40-digit product reads whole through the clipboard"

kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
