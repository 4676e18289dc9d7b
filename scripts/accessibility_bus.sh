# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that talk to the calculator as assistive technology does, in place of
# x_session.sh, which it brings along: a private D-Bus session with the AT-SPI accessibility bus,
# and a screen reader reported on it, so that the program exposes its controls there.

# shellcheck source=scripts/x_session.sh
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# Fails, naming the Debian packages, unless D-Bus, the AT-SPI bus launcher and registry, and a
# python3 with the Atspi bindings are there; sets python to that python3.
require_accessibility_bus() {
    require_tools "dbus at-spi2-core" dbus-daemon dbus-send timeout
    # The bus launcher is started by D-Bus activation, so only its service file tells it is there.
    if ! grep -qsx 'Exec=/usr/libexec/at-spi-bus-launcher' \
        /usr/share/dbus-1/services/org.a11y.Bus.service ||
        [[ ! -x /usr/libexec/at-spi-bus-launcher || ! -x /usr/libexec/at-spi2-registryd ]]; then
        fail "AT-SPI bus launcher or registry missing (Debian package: at-spi2-core)"
    fi
    # Debian's python3, not one of a version manager's, which would lack the gi bindings.
    python=/usr/bin/python3
    [[ -x "$python" ]] || python=$(command -v python3) || fail "python3 missing"
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        2>/dev/null ||
        fail "$python cannot import Atspi (Debian packages: python3-gi gir1.2-atspi-2.0)"
}

# Needs begin_session. A private session: the accessibility bus's socket under a private runtime
# directory, settings in memory, and nothing that would make Qt talk to some other bus or skip
# the status check. The bus launcher, its accessibility bus and the registry end with this
# session bus, which ends with the session.
start_accessibility_bus() {
    private_runtime_dir
    export GSETTINGS_BACKEND=memory
    unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" 2>"$work/dbus.log" &
    session_pid $!
    wait_until test -s "$work/bus" ||
        { cat "$work/dbus.log" >&2; fail "dbus-daemon did not start"; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS

    # What a screen reader does when it starts: tell every application through the a11y bus
    # status.
    timeout 15 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
        variant:boolean:true >/dev/null 2>"$work/status.log" ||
        {
            cat "$work/dbus.log" "$work/status.log" >&2
            fail "cannot report a screen reader on the a11y bus"
        }
}

# The session of a test that talks to the calculator as assistive technology does, on X: a
# private display, D-Bus session and accessibility bus, with a screen reader reported there.
begin_accessible_x_session() {
    require_tools "xvfb xdotool" Xvfb xdotool
    require_accessibility_bus
    begin_session
    start_xvfb
    start_accessibility_bus
}

# Runs a client of the accessibility bus against the running calculator for at most the given
# seconds; fails, with the program's messages, when the client fails or the program has ended,
# and says PASS otherwise.
run_client() { # seconds command...
    local seconds=$1 status
    shift
    timeout "$seconds" "$@"
    status=$?
    kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "program ended by itself"; }
    if [[ $status -ne 0 ]]; then
        cat "$work/program.log" >&2
        fail "$(basename "$2") exit status $status"
    fi
    echo "PASS"
}
