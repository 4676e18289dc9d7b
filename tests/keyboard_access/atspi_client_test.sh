#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on its own Xvfb display and its own D-Bus session with the AT-SPI
# accessibility bus, with a listener there that registers for every key as a screen reader does,
# and lets the given AT-SPI client use the window: keys_in_order.py types digits and command keys
# 10 ms apart, click_in_order.py clicks a command button right after fast keys, edit_answers.py
# edits the fields and checks what each edit answers. A client may change the listener's answer
# time through the file named by its third argument.
# Needs: xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0.
# Usage: atspi_client_test.sh path/to/quadrivelmontaxier client.py
set -uo pipefail

# How long the listener takes to answer for each key: longer than the 5 ms from a key's press to
# its release, so that the keys wait in a queue, as they do for a screen reader that looks at
# each key; short enough that Qt's bridge, which gives up after 100 ms, still gets its answers.
answer_ms=8

usage="usage: atspi_client_test.sh path/to/quadrivelmontaxier client.py"
program=${1:?$usage}
client=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
bound_time 80 "$@"
begin_accessible_x_session

# The listener first, so that the program finds it when it starts.
"$python" "$here/key_listener.py" "$answer_ms" "$work/answer_ms" >"$work/heard" 2>"$work/listener.log" &
session_pid $!
wait_until grep -qsx ready "$work/heard" || { cat "$work/listener.log" >&2; fail "listener did not start"; }

start_calculator "$program"
# Keys need the active window; no window manager gives it, so it is given here.
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
# The program learns of the listener asynchronously: Tab, from Zahl 1 to Zahl 2, until the
# listener hears it, and then back and again until it does.
for _ in $(seq 20); do
    xdotool key Tab
    sleep 0.2
    grep -qsx Tab "$work/heard" && break
    xdotool key shift+Tab
done
grep -qsx Tab "$work/heard" || fail "the listener hears no key: the program does not offer its keys"

run_client 60 "$python" "$here/$client" "$here/../screen_reader" "$work/heard" "$work/answer_ms"
