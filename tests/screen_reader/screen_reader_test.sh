#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display and its own D-Bus session with the AT-SPI
# accessibility bus, reports a screen reader there as a screen reader does, and lets
# result_listener.py, or the listener named, check what a screen reader learns of the window and
# of each new result.
# A missing tool fails the test: the test environment is meant to have them all.
# Needs: xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0.
# Usage: screen_reader_test.sh path/to/quadrivelmontaxier [listener.py]
set -uo pipefail

program=${1:?usage: screen_reader_test.sh path/to/quadrivelmontaxier [listener.py]}
here=$(cd "$(dirname "$0")" && pwd)
listener=${2:-$here/result_listener.py}
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
bound_time 80 "$@"
begin_accessible_x_session

start_calculator "$program"
# Shortcuts need the active window; no window manager gives it, so it is given here.
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

run_client 50 "$python" "$listener"
