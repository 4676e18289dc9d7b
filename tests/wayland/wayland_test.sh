#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program as a Wayland client of its own Weston, with no X server to fall back
# on, and with its own D-Bus session and AT-SPI bus; accessible_commands.py then runs all four
# commands through the accessibility interface and reads each result. Weston draws into a window
# of a private Xvfb of 1366 x 768, whose keys it passes on to its clients, as a user's keyboard:
# 20 nines times 20 nines and Ctrl+H, and every window of the program lies wholly on the screen,
# below Weston's panel, as Weston's scene graph places them. Before that, a picture of the
# compositor's screen shows that the window is drawn there too.
# A missing tool fails the test: the test environment is meant to have them all.
# Needs: weston qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0 imagemagick xvfb xdotool.
# Usage: wayland_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: wayland_test.sh path/to/quadrivelmontaxier}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
bound_time 60 "$@"
require_tools "weston imagemagick xvfb xdotool" weston weston-screenshooter weston-debug convert \
    Xvfb xdotool
require_accessibility_bus

begin_session
private_runtime_dir
start_accessibility_bus

# Weston's socket lives in the private runtime directory, so parallel runs never meet; the
# compositor is up once the socket is there. It draws into memory (pixman) so that its screen
# can be taken; the debug protocol, which only this test's clients reach, lets it be taken and
# its scene graph be read.
start_xvfb 1400x800
keyboard=$DISPLAY
socket=wayland-quadrivelmontaxier-$$
weston --backend=x11-backend.so --use-pixman --width=1366 --height=768 --debug --no-config \
    --idle-time=0 --socket="$socket" --log="$work/weston.log" >/dev/null 2>&1 &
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
# Typed as a user types: the base 10, twenty nines times twenty nines, and the Verlauf opened.
# The keyboard is the Xvfb's that Weston draws into.
DISPLAY=$keyboard xdotool key --delay 60 alt+s ctrl+a 1 0 Tab ctrl+a
DISPLAY=$keyboard xdotool type --delay 40 99999999999999999999
DISPLAY=$keyboard xdotool key --delay 60 Tab ctrl+a
DISPLAY=$keyboard xdotool type --delay 40 99999999999999999999
DISPLAY=$keyboard xdotool key --delay 60 ctrl+asterisk ctrl+h

# Weston's scene graph: the panel's view, then each of the program's windows with its place.
scene() { timeout 5 weston-debug scene-graph 2>/dev/null >"$work/scene.txt"; }
views() { # the place of every view whose line matches: x1 y1 x2 y2, one a line
    awk -v what="$1" '$0 ~ what { want = 1; next }
        want && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5, $6; want = 0 }' \
        "$work/scene.txt"
}
verlauf_placed() { scene && grep -q "top-level window 'Verlauf – Quadrivelmontaxier'" "$work/scene.txt"; }
wait_until verlauf_placed || { cat "$work/scene.txt" >&2; fail "no Verlauf window in Weston's scene graph"; }
read -r _ _ _ panel_bottom <<<"$(views 'panel for output')"
[[ -n "$panel_bottom" ]] || { cat "$work/scene.txt" >&2; fail "no panel in Weston's scene graph"; }
while read -r x1 y1 x2 y2; do
    (( x1 >= 0 && y1 >= panel_bottom && x2 <= 1366 && y2 <= 768 )) ||
        { cat "$work/scene.txt" >&2; fail "a window at ($x1, $y1) to ($x2, $y2) is not wholly on the screen below the panel (y $panel_bottom)"; }
    echo "ok: a window at ($x1, $y1) to ($x2, $y2), on the screen below the panel"
done < <(views "top-level window '.*Quadrivelmontaxier'")
[[ $(views "top-level window '.*Quadrivelmontaxier'" | wc -l) -eq 2 ]] ||
    { cat "$work/scene.txt" >&2; fail "not both windows in Weston's scene graph"; }

echo "PASS"
