#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program keeps nothing beyond its run, the Verlauf included: with a private HOME and private
# XDG folders it is used, its Verlauf opened and filled, and closed with Ctrl+Q. Afterwards the
# folders are as empty as before, and the system calls show no file of its own looked for.
# Needs: xvfb, xdotool, strace.   Usage: no_files_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: no_files_test.sh path/to/quadrivelmontaxier}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
bound_time 60 "$@"
require_tools "xvfb xdotool strace" Xvfb xdotool strace

begin_session
start_xvfb
private_runtime_dir
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

QT_QPA_PLATFORM=xcb strace -f -qq -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat2 \
    -o "$work/calls" "$program" 2>"$work/program.log" &
program_pid=$!
session_pid "$program_pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quadrivelmontaxier$' | head -n1)
[[ -n "$window" ]] || { cat "$work/program.log" >&2; fail "window did not appear"; }
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"

xdotool type --delay 50 12
xdotool key --delay 100 Tab 3 ctrl+plus ctrl+asterisk ctrl+h Down ctrl+c alt+1 ctrl+h ctrl+q
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "Ctrl+Q did not end the program"

left=$(find "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
    -mindepth 1)
[[ -z "$left" ]] || fail "files left behind: $left"
echo "ok: the private HOME and XDG folders stay empty"
# The libraries read the desktop's own settings there (fonts, X resources, cursors); a file of
# the program's own would carry its name, or Qt's for settings.
own=$(grep -i -e '"[^"]*quadrivelmontaxier[^"]*"' -e '"[^"]*QtProject[^"]*"' "$work/calls" |
    grep -v -F -e "\"$program\"" -e "execve(")
[[ -z "$own" ]] || fail "files of its own looked for: $own"
echo "ok: no file of its own looked for"
echo "PASS"
