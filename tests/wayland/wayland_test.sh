#!/usr/bin/env bash
# Starts the built program as a Wayland client of its own headless Weston, with no X server to
# fall back on, and with its own D-Bus session and AT-SPI bus; accessible_commands.py then runs
# all four commands through the accessibility interface and reads each result.
# A missing tool fails the test: the test environment is meant to have them all.
# Needs: weston qt6-wayland dbus at-spi2-core python3-gi gir1.2-atspi-2.0.
# Usage: wayland_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: wayland_test.sh path/to/quadrivelmontaxier}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
bound_time 60 "$@"
require_tools weston weston
require_accessibility_bus

begin_session
private_runtime_dir
start_accessibility_bus

# Weston's socket lives in the private runtime directory, so parallel runs never meet; the
# compositor is up once the socket is there.
socket=wayland-quadrivelmontaxier-$$
weston --backend=headless-backend.so --no-config --idle-time=0 \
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
echo "PASS"
