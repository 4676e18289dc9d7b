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
    # Named is not yet taking clients on a busy machine: the first client waits until it is.
    wait_until display_answers || { cat "$work/xvfb.log" >&2; fail "Xvfb takes no clients on $DISPLAY"; }
}

display_answers() {
    command -v xprop >/dev/null || return 0
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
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

# What the program copies by the keys, read through the X clipboard once it has taken it, which a
# busy machine may delay. The clipboard is emptied first, so that an earlier copy of the same text
# is not read for this one; and once the program holds the copy, it has handled every key and
# click sent before.
copied_by() { # keys...
    timeout 5 xclip -selection clipboard -i /dev/null
    xdotool key --delay 50 "$@"
    wait_until clipboard_taken
    echo "$clipboard"
}

clipboard_taken() {
    clipboard=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [[ -n "$clipboard" ]]
}

# The window's picture once it is painted: two looks in a row the same. Needs imagemagick.
settled_picture() { # picture file
    wait_until same_twice "$1"
}

same_twice() { # picture file
    import -window "$window" "$1.before.png" && import -window "$window" "$1" &&
        [[ $(compare -metric AE "$1.before.png" "$1" null: 2>&1) == 0 ]]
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

# On a machine starting many X servers at once, openbox has been seen to find no display on a
# server that had just answered a client, and to end; the server still answers, so it is
# started again, at most three times, and what each attempt said is kept.
start_openbox() {
    local attempt pid _
    for attempt in 1 2 3; do
        HOME=$work openbox --sm-disable >>"$work/openbox.log" 2>&1 &
        pid=$!
        session_pid "$pid"
        for _ in $(seq 100); do
            window_manager_up && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        window_manager_up && return 0
        # Still running but not up, or the display gone: another attempt would not help.
        if kill -0 "$pid" 2>/dev/null || ! display_answers; then
            break
        fi
        echo "openbox attempt $attempt ended; the display answers, so once more" >>"$work/openbox.log"
    done
    cat "$work/openbox.log" "$work/xvfb.log" >&2
    fail "the window manager did not start"
}

# The window manager's frame around a window: the child of the root window on the way up from it.
frame_of() { # window id
    local id=$1 parent root
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    for _ in $(seq 10); do
        parent=$(xwininfo -tree -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [[ -n "$parent" ]] || return 1
        [[ "$parent" == "$root" ]] && { echo "$id"; return 0; }
        id=$parent
    done
    return 1
}

# A window's size and place on the screen: width height x y.
outer_geometry() { # window id
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print w, h, x, y}'
}

# The size below which the program asks the window manager not to shrink its window: width height.
minimum_size() { # window id
    xprop -id "$1" WM_NORMAL_HINTS |
        sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p'
}

# The framed window's geometry: sets frame, the frame's width, height, x and y, client_width,
# client_height, minimum (the smallest size the program allows its client) and geometry, all of it
# as one text.
read_framed_geometry() {
    frame=$(frame_of "$window") || fail "no frame around the window"
    read -r width height x y <<<"$(outer_geometry "$frame")"
    read -r client_width client_height _ <<<"$(outer_geometry "$window")"
    minimum=$(minimum_size "$window")
    # shellcheck disable=SC2034 # for the caller's messages
    geometry="${width}x${height}+${x}+${y}, client ${client_width}x${client_height}, minimum ${minimum}"
}

# The program fits its size once the window manager has told it the frame: waits a moment for the
# check, a command that reads the variables of read_framed_geometry, to pass.
wait_for_frame() { # check
    for _ in $(seq 30); do
        read_framed_geometry
        "$1" && return 0
        sleep 0.2
    done
    return 1
}

# A desktop whose font is set the way a GTK desktop sets it: GTK's own settings file, read through
# Qt's GTK platform theme, in a private HOME, so that nothing of the user's desktop reaches the
# program and nothing of the test reaches the user's. Call desktop_font afterwards.
gtk_desktop() {
    local gtk_theme
    gtk_theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n1)
    [[ -n "$gtk_theme" ]] || fail "Qt's GTK platform theme missing (Debian package: qt6-gtk-platformtheme)"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=gtk3
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
    unset XDG_CONFIG_DIRS QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/gtk-3.0"
}

desktop_font() { # size in points
    printf '[Settings]\ngtk-font-name = DejaVu Sans %s\n' "$1" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

# The dark pixels of a picture along one axis: one character per column (or row), # where it
# has one, . where not.
ink() { # picture, columns|rows
    convert "$1" -colorspace Gray -depth 8 -compress none pgm:- | awk -v by="$2" '
        { for (i = 1; i <= NF; i++) t[n++] = $i }
        END {
            w = t[1]; h = t[2]
            for (k = 0; k < w * h; k++) if (t[4 + k] < 128) d[by == "columns" ? k % w : int(k / w)] = 1
            m = by == "columns" ? w : h
            for (i = 0; i < m; i++) printf "%s", (i in d) ? "#" : "."
            print ""
        }'
}
# The part of the window's picture $work/window.png, as black and white.
crop() { # left top width height
    convert "$work/window.png" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray -threshold 50% "$work/crop.png"
    echo "$work/crop.png"
}

# Twenty nines times twenty nines in base 10, typed and clicked with real X input at the places
# scaled by measure_scale. The first field, still scrolled to where the typing ended, then goes
# back to its first digit as a user would (Home) and is left with Tab, so that no caret stands in
# it; the pointer leaves, so that no tooltip covers the window. The focus ends in the second field.
# Once the program has handled all of it, its painted picture is $work/window.png.
multiply_twenty_nines() {
    local nines=99999999999999999999
    timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
    # Alt+S to the base field, two steps up from 8: base 10.
    xdotool key --delay 50 alt+s Up Up
    # shellcheck disable=SC2046 # two numbers
    xdotool mousemove --window "$window" $(at 100 66) click 1
    xdotool key --delay 50 ctrl+a
    xdotool type --delay 20 "$nines"
    xdotool key --delay 50 Tab
    xdotool type --delay 20 "$nines"
    # The times button, at the middle of its scaled place.
    # shellcheck disable=SC2046 # two numbers
    xdotool mousemove --window "$window" $(at 115 147) click 1
    xdotool key --delay 50 shift+Tab Home Tab
    xdotool mousemove 0 0
    [[ $(copied_by ctrl+c) == "$nines" ]] || fail "the second field holds '$clipboard', not the nines"
    settled_picture "$work/window.png"
}
