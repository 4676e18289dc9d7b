#!/bin/bash
# Starts the built program under a real window manager on its own Xvfb display and checks the
# window's outer size and place, frame included: 227 x 276 at 189, 114.
# Needs: xvfb, openbox, xdotool, x11-utils.   Usage: window_manager_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: window_manager_test.sh path/to/quadrivelmontaxier}
if [[ -z "${WINDOW_MANAGER_TEST_BOUNDED:-}" ]]; then
    WINDOW_MANAGER_TEST_BOUNDED=1 exec timeout -k 5 60 "$0" "$@"
fi
for tool in Xvfb openbox xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool missing (Debian packages: xvfb openbox xdotool x11-utils)" >&2
        exit 1
    fi
done

# shellcheck source=scripts/xvfb.sh
. "$(dirname "$0")/../../scripts/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb "$work" || fail "Xvfb did not start"
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it has claimed the screen's supporting-window property.
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 100); do
    wm_up && break
    sleep 0.1
done
wm_up || { cat "$work/openbox.log" >&2; fail "the window manager did not start"; }

QT_QPA_PLATFORM=xcb "$program" 2>"$work/program.log" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quadrivelmontaxier$' | head -n1)
[[ -n "$window" ]] || { cat "$work/program.log" >&2; fail "window did not appear"; }

# The frame is the window manager's window that holds ours: the child of the root window on the
# way up from the program's window.
parent_of() {
    xwininfo -tree -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}
root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
frame_of() {
    local id=$1 parent
    for _ in $(seq 10); do
        parent=$(parent_of "$id")
        [[ -n "$parent" ]] || return 1
        [[ "$parent" == "$root" ]] && { echo "$id"; return 0; }
        id=$parent
    done
    return 1
}

# The program fits its size once the window manager has told the frame; allow it a moment.
for _ in $(seq 30); do
    frame=$(frame_of "$window") || fail "no frame around the window"
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}')
    [[ "$geometry" == "227x276+189+114" ]] && break
    sleep 0.2
done
[[ "$geometry" == "227x276+189+114" ]] || fail "outer geometry $geometry, expected 227x276+189+114"
echo "ok: outer geometry $geometry"
kill -0 "$program_pid" 2>/dev/null || fail "program ended by itself"
echo "PASS"
