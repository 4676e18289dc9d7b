#!/bin/bash
# Starts the built program on its own Xvfb display and its own D-Bus session with the AT-SPI
# accessibility bus, reports a screen reader there as a screen reader does, and lets
# result_listener.py check what a screen reader learns of the window and of each new result.
# A missing tool fails the test: the test environment is meant to have them all.
# Needs: xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0.
# Usage: screen_reader_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: screen_reader_test.sh path/to/quadrivelmontaxier}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/x_session.sh
. "$here/../../scripts/x_session.sh"
bound_time 80 "$@"
require_tools "xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0" \
    Xvfb xdotool dbus-daemon dbus-send timeout
# The bus launcher is started by D-Bus activation, so only its service file tells it is there.
grep -qsx 'Exec=/usr/libexec/at-spi-bus-launcher' /usr/share/dbus-1/services/org.a11y.Bus.service &&
    [[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]] ||
    fail "AT-SPI bus launcher or registry missing (Debian package: at-spi2-core)"
# Debian's python3, not one of a version manager's, which would lack the gi bindings.
python=/usr/bin/python3
[[ -x "$python" ]] || python=$(command -v python3) || fail "python3 missing"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || fail "$python cannot import Atspi (Debian packages: python3-gi gir1.2-atspi-2.0)"

begin_session
start_xvfb

# A private session: the accessibility bus's socket under a private runtime directory, settings
# in memory, and nothing that would make Qt talk to some other bus or skip the status check.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
# The bus launcher, its accessibility bus and the registry end with this session bus.
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
session_pid $!
for _ in $(seq 100); do
    [[ -s "$work/bus" ]] && break
    sleep 0.1
done
[[ -s "$work/bus" ]] || { cat "$work/dbus.log" >&2; fail "dbus-daemon did not start"; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# What a screen reader does when it starts: tell every application through the a11y bus status.
timeout 15 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null 2>"$work/status.log" ||
    { cat "$work/dbus.log" "$work/status.log" >&2; fail "cannot report a screen reader on the a11y bus"; }

start_calculator "$program"
# Shortcuts need the active window; no window manager gives it, so it is given here.
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

timeout 50 "$python" "$here/result_listener.py"
status=$?
kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "program ended by itself"; }
if [[ $status -ne 0 ]]; then
    cat "$work/program.log" >&2
    fail "listener exit status $status"
fi
echo "PASS"
