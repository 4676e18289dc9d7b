#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the pastes from a hanging clipboard owner (dead_clipboard_test.cpp) on a private Xvfb,
# where the X11 clipboard is real, under openbox, which gives the window the focus.
# Needs: xvfb, openbox, x11-utils, python3-xlib.
# Usage: dead_clipboard_test.sh path/to/dead_clipboard_tests
set -uo pipefail
tests=${1:?usage: dead_clipboard_test.sh path/to/dead_clipboard_tests}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
bound_time 120 "$@"
require_tools "xvfb openbox x11-utils" Xvfb openbox xprop
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || fail "python3's Xlib missing (Debian package: python3-xlib)"

begin_session
start_xvfb
start_openbox
# No session bus: libdbus would try to start one through the X server, and keep what it took.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
DEAD_CLIPBOARD_OWNER="$(cd "$(dirname "$0")" && pwd)/dead_clipboard_owner.py" QT_QPA_PLATFORM=xcb \
    "$tests" || fail "pastes from a hanging clipboard owner"
