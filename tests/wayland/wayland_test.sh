#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program as a Wayland client of its own headless Weston, with no X server to
# fall back on, and with its own D-Bus session and AT-SPI bus; accessible_commands.py then runs
# all four commands through the accessibility interface and reads each result. Last, a picture
# of the compositor's screen shows that the window is drawn there too.
# A missing tool fails the test: the test environment is meant to have them all.
# Needs: weston qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0 imagemagick.
# Usage: wayland_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: wayland_test.sh path/to/quadrivelmontaxier}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
bound_time 60 "$@"
require_tools "weston imagemagick" weston weston-screenshooter convert
require_accessibility_bus

begin_session
private_runtime_dir
start_accessibility_bus

# Weston's socket lives in the private runtime directory, so parallel runs never meet; the
# compositor is up once the socket is there. It draws into memory (pixman) so that its screen
# can be taken; the debug protocol, which only this test's clients reach, lets it be taken.
socket=wayland-quadrivelmontaxier-$$
weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
    --socket="$socket" --log="$work/weston.log" >/dev/null 2>&1 &
session_pid $!
wait_until test -S "$XDG_RUNTIME_DIR/$socket" ||
    { cat "$work/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket
unset DISPLAY

QT_QPA_PLATFORM=wayland "$program" 2>"$work/program.log" &
program_pid=$!
session_pid "$program_pid"

timeout 40 "$python" "$here/accessible_commands.py"
status=$?
kill -0 "$program_pid" 2>/dev/null ||
    { cat "$work/program.log" >&2; fail "program ended by itself"; }
if [[ $status -ne 0 ]]; then
    cat "$work/program.log" "$work/weston.log" >&2
    fail "accessible_commands.py exit status $status"
fi

# The window is on the screen: the red of the button pictures and the window icon, which
# nothing else there has, covers a few hundred pixels of it. Tried again for a while, for a
# compositor that is slow to show the window's latest frame.
screenshot_red() { # sets screenshot and red
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter) >"$work/screenshooter.log" 2>&1 ||
        { cat "$work/screenshooter.log" >&2; fail "no picture of the screen"; }
    screenshot=$(find "$work" -maxdepth 1 -name 'wayland-screenshot-*.png' -print -quit)
    red=$(convert "$screenshot" -depth 8 -format %c histogram:info:- |
        awk -F'[(),: ]+' '$3 > 150 && $4 < 90 && $5 < 90 { n += $2 } END { print n + 0 }')
    [[ $red -ge 150 ]]
}
if ! wait_until screenshot_red; then
    kept="$(dirname "$program")/wayland_screenshot.png"
    cp "$screenshot" "$kept"
    fail "the screen shows $red red pixels, not the window's (picture kept: $kept)"
fi
echo "ok: the window is drawn ($red red pixels on the screen)"
echo "PASS"
