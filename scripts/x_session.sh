# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts and tests that run the calculator on a private display, X or Wayland:
# the set-up and cleanup they share, so that each of them says only what it does there.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Fails, naming the Debian packages, when one of the commands is missing.
require_tools() { # "packages" command...
    local packages=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool missing (Debian packages: $packages)"
    done
}

# Runs the calling script again under a time limit, so that a hang still ends in the cleanup
# below even where nothing else bounds the script. Call it first, with the script's arguments.
bound_time() { # seconds, the script's arguments
    local seconds=$1
    shift
    [[ -n "${X_SESSION_BOUNDED:-}" ]] && return 0
    X_SESSION_BOUNDED=1 exec timeout -k 5 "$seconds" "$0" "$@"
}

# A scratch folder, $work, and the processes registered with session_pid: on every exit the
# processes end, the last started first, and the folder goes.
begin_session() {
    work=$(mktemp -d)
    session_pids=()
    trap end_session EXIT
    trap 'exit 1' INT TERM HUP
}

session_pid() { session_pids+=("$1"); }

end_session() {
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill "${session_pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Runs the command every tenth of a second until it succeeds, for ten seconds at most; fails
# when it never does.
wait_until() {
    local _
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# A private XDG_RUNTIME_DIR in the scratch folder, only the user's as it must be, for the sockets
# of the session's own buses and compositor.
private_runtime_dir() {
    [[ -d "$work/runtime" ]] || mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
}

# A private Xvfb with its DISPLAY exported. Xvfb picks a free display number itself
# (-displayfd), so parallel runs never collide. The screen is 640x480 unless given.
# The screen size is optional (640x480 when not given), so most callers pass nothing.
# shellcheck disable=SC2120
start_xvfb() { # [width x height]
    Xvfb -displayfd 3 -screen 0 "${1:-640x480}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    session_pid $!
    wait_until test -s "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# Starts the calculator on that display; sets program_pid, and window to its X window. The window
# is found by the process too: the X server may show the window of a calculator that has just
# ended a moment longer, most of all when the machine is busy.
start_calculator() { # path to the program
    QT_QPA_PLATFORM=xcb "$1" 2>"$work/program.log" &
    program_pid=$!
    session_pid "$program_pid"
    window=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$program_pid" \
        --name '^Quadrivelmontaxier$' | head -n1)
    [[ -n "$window" ]] || { cat "$work/program.log" >&2; fail "window did not appear"; }
}

# Whether the X clipboard holds the text; sets clipboard to what it holds. A program takes the
# clipboard once it has handled the keys that copy, which a busy machine may delay: wait_until.
clipboard_holds() { # text
    clipboard=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [[ "$clipboard" == "$1" ]]
}

# The window as designed: DESIGN_LEFT, DESIGN_TOP, DESIGN_WIDTH and DESIGN_HEIGHT, from the file
# that CMake writes into the build folder.
load_design() { # path to design_size.sh
    [[ -r "$1" ]] || fail "no $1: configure the build first"
    # shellcheck source=/dev/null
    . "$1"
}

# The window's scale to the desktop font, as its width over the designed width (without a
# window manager there is no frame); sets scale. Needs load_design.
measure_scale() {
    local width
    width=$(xwininfo -id "$window" | awk '/Width:/{print $NF}')
    [[ -n "$width" ]] || fail "no width for window $window"
    scale=$(awk -v w="$width" -v d="${DESIGN_WIDTH:?load_design first}" 'BEGIN{printf "%.6f", w / d}')
}

# A designed length, or several, at the window's scale.
at() {
    local length
    for length in "$@"; do
        awk -v s="$scale" -v l="$length" 'BEGIN{printf "%d ", l * s + 0.5}'
    done
}

# A real window manager (openbox) on that display, with its home in the scratch folder; returns
# once it has claimed the screen.
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
    HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
    session_pid $!
    wait_until window_manager_up || { cat "$work/openbox.log" >&2; fail "the window manager did not start"; }
}
