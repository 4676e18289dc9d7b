#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built calculator on a virtual X display, runs one example sum (base 8: 0012 + 0003)
# and saves a picture of the real window to docs/screenshot.png.
# Needs: xvfb, xdotool, x11-utils, imagemagick (import). Usage: scripts/screenshot.sh [program]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-"$root/build/quadrivelmontaxier"}
output="$root/docs/screenshot.png"

# shellcheck source=scripts/x_session.sh
. "$root/scripts/x_session.sh"
require_tools "xvfb xdotool x11-utils imagemagick" Xvfb xdotool xwininfo import
[[ -x "$program" ]] || fail "not built: $program (run scripts/run.sh or cmake --build build first)"
load_design "$root/build/design_size.sh"

begin_session
start_xvfb
start_calculator "$program"
sleep 0.5
measure_scale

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
