# Sourced by the scripts and tests that need a real X display.

# Starts a private Xvfb and exports its DISPLAY. Xvfb picks a free display number itself
# (-displayfd), so parallel runs never collide. Sets xvfb_pid for the caller's cleanup. Fails,
# with Xvfb's log on stderr, when the server is not up within ten seconds.
start_xvfb() { # folder for Xvfb's files
    local work=$1
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local attempt
    for attempt in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$work/display" ]]; then
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY
}
