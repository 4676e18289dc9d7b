#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program the way a user on a terminal would, with no display in the environment
# unless a case sets one, and checks exit code, standard output and standard error.
set -euo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# run EXPECTED_CODE ENVIRONMENT... -- ARGUMENTS...: output lands in $scratch/out and $scratch/err.
run() {
    local expected=$1
    shift
    local environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    local code=0
    # No display at all, and a private runtime folder without any Wayland socket.
    timeout 20 env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" "${environment[@]}" \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
    if [[ $code -ne $expected ]]; then
        fail "$* (${environment[*]}): exit code $code, expected $expected"
    fi
}

fail() {
    echo "FAIL: $1"
    echo "--- stdout:"
    cat "$scratch/out"
    echo "--- stderr:"
    cat "$scratch/err"
    failures=$((failures + 1))
}

# expect STREAM PATTERN: the stream holds a line matching the extended regular expression.
expect() {
    grep -Eq -- "$2" "$scratch/$1" || fail "$1 lacks /$2/"
}

# one_line_on_stderr: exactly one line, naming the program, and nothing on standard output.
one_line_on_stderr() {
    [[ $(wc -l <"$scratch/err") -eq 1 && ! -s "$scratch/out" ]] ||
        fail "expected one line on stderr and nothing on stdout"
    expect err "^quadrivelmontaxier: "
}

for option in --help -h -? -help; do
    run 0 -- "$option"
    expect out "^Aufruf: quadrivelmontaxier \[Optionen\]"
    expect out "--version"
    [[ ! -s "$scratch/err" ]] || fail "$option wrote to stderr"
done

for option in --version -v; do
    run 0 -- "$option"
    [[ $(cat "$scratch/out") == "quadrivelmontaxier $version" ]] || fail "$option: wrong version line"
done

# Qt's own options pass the check, in one- and two-dash spelling, and with "=" where Qt reads
# that form itself.
run 0 -- -platform offscreen -style=fusion --reverse -qwindowtitle Rechner -display :0 --version
expect out "^quadrivelmontaxier $version\$"
run 0 -- --style=fusion -stylesheet=keine.qss -qmljsdebugger=port:1 --version
expect out "^quadrivelmontaxier $version\$"
# Where Qt reads the value only as the next word, it passes "-platform=offscreen" over whole
# and opens an X window; refused, with the form it takes.
for form in -platform=offscreen --platform=offscreen -display=:311 --qwindowtitle=Rechner; do
    run 1 -- "$form"
    one_line_on_stderr
    name=${form%%=*}
    expect err "Die Option »$name« nimmt ihren Wert als eigenes Wort: »$name ${form#*=}«"
done

run 1 -- --unbekannt
one_line_on_stderr
expect err "Unbekannte Option »--unbekannt«"
run 1 -- -x
expect err "Unbekannte Option »-x«"
run 1 -- zahlen.txt
one_line_on_stderr
expect err "Unerwartetes Argument »zahlen.txt«"
run 1 -- -platform
one_line_on_stderr
expect err "»-platform« fehlt ihr Wert"
run 1 -- --version=2
one_line_on_stderr
expect err "»--version« nimmt keinen Wert"
# After "--" every word is an argument, one that looks like an option too; "--" alone is none.
run 1 -- -- --version
one_line_on_stderr
expect err "Unerwartetes Argument »--version«"
run 1 -- --help -- -x
one_line_on_stderr
expect err "Unerwartetes Argument »-x«"
run 2 -- --
one_line_on_stderr
expect err "Keine grafische Anzeige gefunden"

# No display: one line that says so, instead of Qt's abort.
run 2 --
one_line_on_stderr
expect err "Keine grafische Anzeige gefunden \(für X11 ist DISPLAY leer\)"
run 2 QT_QPA_PLATFORM=wayland --
expect err "für Wayland ist WAYLAND_DISPLAY leer"
run 2 QT_QPA_PLATFORM="wayland;xcb" --
expect err "für Wayland ist WAYLAND_DISPLAY leer, für X11 ist DISPLAY leer"
run 2 XDG_SESSION_TYPE=wayland --
expect err "für Wayland ist WAYLAND_DISPLAY leer, für X11 ist DISPLAY leer"
# A GNOME Wayland session: this Qt goes to X11 only there, so only X11 is named.
for desktop in XDG_CURRENT_DESKTOP=ubuntu:GNOME XDG_SESSION_DESKTOP=gnome; do
    run 2 XDG_SESSION_TYPE=wayland "$desktop" --
    one_line_on_stderr
    expect err "Keine grafische Anzeige gefunden \(für X11 ist DISPLAY leer\)\.\$"
done
# -platform wins over QT_QPA_PLATFORM, as in Qt.
run 2 QT_QPA_PLATFORM=offscreen -- -platform xcb
expect err "für X11 ist DISPLAY leer"

# A display that is named but not there: Qt fails to connect, and says why in the same one line.
unused=4242
while [[ -e /tmp/.X11-unix/X$unused ]]; do unused=$((unused + 1)); done
run 2 DISPLAY=:$unused --
one_line_on_stderr
expect err "Die grafische Anzeige lässt sich nicht öffnen: .*:$unused"
# -display names the X display where DISPLAY is empty: it is tried, not reported missing.
run 2 -- -display :$unused
one_line_on_stderr
expect err "Die grafische Anzeige lässt sich nicht öffnen: .*:$unused"
# The same for a Wayland display that is named but not there, and for a platform Qt lacks.
run 2 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-$$ --
one_line_on_stderr
expect err "Die grafische Anzeige lässt sich nicht öffnen: (Failed to create wl_display|.*\"wayland\")"
run 2 -- -platform keine
one_line_on_stderr
expect err "Die grafische Anzeige lässt sich nicht öffnen: .*platform plugin \"keine\""

# Offscreen needs no display and opens the window: the program is still running when stopped.
# Qt's warnings, held while it connects, go out as soon as it has: the one about a style it
# lacks is there while the window is open, not only once the program ends.
code=0
timeout 3 env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$program" -style keiner >"$scratch/out" 2>"$scratch/err" || code=$?
[[ $code -eq 124 ]] || fail "offscreen window: exit code $code, expected it to keep running"
expect err "invalid style override 'keiner'"

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "command line: all checks passed"
