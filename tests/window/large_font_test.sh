#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display with the desktop's font at 16 pt, set the way a
# GTK desktop sets it: GTK's own settings file, read through Qt's GTK platform theme, in a private
# HOME. The window must come up larger in proportion to the same desktop at 9 pt, with nothing cut:
# the caption ends in its colon before the base field, the digits in the fields stand whole in
# height, and a 40-digit product, worked by a click on the scaled button, shows its leading digits.
# Needs: xvfb, xdotool, xclip, x11-utils, imagemagick, qt6-gtk-platformtheme, fonts-dejavu-core.
# Usage: large_font_test.sh path/to/quadrivelmontaxier build/design_size.sh
set -uo pipefail

usage="usage: large_font_test.sh path/to/quadrivelmontaxier build/design_size.sh"
program=${1:?$usage}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
load_design "${2:?$usage}"
bound_time 60 "$@"
require_tools "xvfb xdotool xclip x11-utils imagemagick" Xvfb xdotool xclip xwininfo import convert compare timeout

begin_session
private_runtime_dir
# Room for the window at 16 pt, which is taller than 480 pixels.
start_xvfb 1024x768
gtk_desktop

window_size() { xwininfo -id "$window" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}'; }

# The same desktop at 9 pt first, for the size to compare with.
desktop_font 9
start_calculator "$program"
measure_scale
small_scale=$scale
read -r small_width small_height <<<"$(window_size)"
kill "$program_pid"
wait "$program_pid" 2>/dev/null

desktop_font 16
start_calculator "$program"
measure_scale
read -r width height <<<"$(window_size)"
echo "9 pt: ${small_width}x${small_height} (scale $small_scale); 16 pt: ${width}x${height} (scale $scale)"
# 16 pt over 9 pt is 1.78; the factor follows the font's whole pixels, so allow for rounding.
awk -v a="$small_scale" -v b="$scale" 'BEGIN{exit !(b >= 1.5 * a)}' ||
    fail "at 16 pt the window is not larger in proportion (scale $scale against $small_scale at 9 pt)"
awk -v w="$width" -v h="$height" -v sw="$small_width" -v sh="$small_height" \
    'BEGIN{r = (h / w) / (sh / sw); exit !(r > 0.98 && r < 1.02)}' ||
    fail "the window's sides did not grow by one factor"
echo "ok: the window is larger in proportion"

# The picture to compare the result with: the first field, whose first 19 digits are the same
# nines.
multiply_twenty_nines
# Read back through the clipboard, which selects the result and so scrolls it to its end.
product=$(copied_by Tab ctrl+a ctrl+c)
[[ "$product" == 9999999999999999999800000000000000000001 ]] ||
    fail "the click on the scaled times button gave '$product'"
echo "ok: the times button at its scaled place works"

last_ink() { local s=${1%#*}; echo "${#s}"; } # the index of the last # in a profile

# The caption: its last dark pixels are a colon (two dots one above the other), so the text
# stands whole, and they end before the base field does.
# shellcheck disable=SC2046 # numbers
caption=$(crop 0 $(at 12) $(at 80 22))
columns=$(ink "$caption" columns)
[[ "$columns" == *"#"* ]] || fail "no caption in front of the base field"
end=$(last_ink "$columns")
tail_run=${columns:0:end+1}
tail_run=${tail_run##*.}
((end < ${#columns} - 2)) || fail "the caption runs into the base field"
# shellcheck disable=SC2046 # numbers
colon_rows=$(ink "$(crop $((end + 1 - ${#tail_run})) $(at 12) ${#tail_run} $(at 22))" rows)
dots=$(grep -o '#\+' <<<"$colon_rows" | wc -l)
((dots == 2)) || fail "the caption does not end in its colon: it is cut ($dots dark runs at its end)"
echo "ok: \"Stellenwert:\" stands whole, $((${#columns} - 1 - end)) pixels before the base field"

# The digits of both fields whole in height: blank rows above and below them.
for field in "40 56 121 21" "40 184 121 21"; do
    # shellcheck disable=SC2046,SC2086 # numbers
    rows=$(ink "$(crop $(at $field))" rows)
    [[ "$rows" == .*#*. && "$rows" == *"#"* ]] || fail "digits cut in height in the field at $field: $rows"
done
echo "ok: the digits stand whole in height"

# The result shows its leading digits: up to the end of the 18th nine it looks exactly like the
# first field showing its twenty nines from the first. Scrolled to its end it would show zeros.
# shellcheck disable=SC2046 # numbers
columns=$(ink "$(crop $(at 40 56 121 21))" columns)
eighteen=$(grep -o '^\.*\(#\+\.\+\)\{18\}' <<<"$columns")
[[ -n "$eighteen" ]] || fail "the first field does not show eighteen digits: $columns"
# shellcheck disable=SC2046 # numbers
cp "$(crop $(at 40 56) ${#eighteen} $(at 21))" "$work/operand.png"
# The scale read off the window's width is rounded, so the result field may stand a pixel off
# the place worked out from it.
top=$(at 184)
for shift in 0 -1 1; do
    # shellcheck disable=SC2046 # numbers
    differing=$(compare -metric AE "$work/operand.png" \
        "$(crop $(at 40) $((top + shift)) ${#eighteen} $(at 21))" null: 2>&1)
    [[ "$differing" == 0 ]] && break
done
[[ "$differing" == 0 ]] || fail "the 40-digit result does not show its leading digits ($differing pixels differ)"
echo "ok: the 40-digit result shows its leading digits"

kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
