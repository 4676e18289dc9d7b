# shellcheck shell=bash
# Sourced after scripts/x_session.sh by the tests that play or run a screen reader: a private
# D-Bus session with its AT-SPI accessibility bus, ending with the session.

# Fails unless the AT-SPI bus, its registry and Debian's python3 with the Atspi bindings are
# there; sets python.
require_atspi() {
    require_tools "dbus at-spi2-core" dbus-daemon dbus-send timeout
    # The bus launcher is started by D-Bus activation, so only its service file tells it is there.
    { grep -qsx 'Exec=/usr/libexec/at-spi-bus-launcher' /usr/share/dbus-1/services/org.a11y.Bus.service &&
        [[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]]; } ||
        fail "AT-SPI bus launcher or registry missing (Debian package: at-spi2-core)"
    # Debian's python3, not one of a version manager's, which would lack the gi bindings.
    python=/usr/bin/python3
    [[ -x "$python" ]] || python=$(command -v python3) || fail "python3 missing"
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        2>/dev/null || fail "$python cannot import Atspi (Debian packages: python3-gi gir1.2-atspi-2.0)"
}

# A private session: the accessibility bus's socket under a private runtime directory, settings
# in memory, and nothing that would make Qt talk to some other bus or skip the status check.
start_a11y_session() {
    # shellcheck disable=SC2154 # $work comes from begin_session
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
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
