#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program with Debian's screen reader Orca and speech-dispatcher, each in a private
# session (X display, D-Bus and AT-SPI buses, HOME), in a German session with Orca's default
# settings, driven with real keys. orca_speech.py listens where the user does: the text that
# speech-dispatcher hands its output module, its own words for punctuation put in, which a
# module here writes to a file in place of a synthesizer; Orca's debug log is the second witness,
# and espeak-ng tells how long a text takes to say. No sound is made.
# Needs: xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
# espeak-ng xclip locales openbox.
# Usage: orca_test.sh path/to/quadrivelmontaxier
set -uo pipefail

program=${1:?usage: orca_test.sh path/to/quadrivelmontaxier}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/accessibility_bus.sh
. "$here/../../scripts/accessibility_bus.sh"
# Every step is bounded by itself: the starts below, and each utterance orca_speech.py waits
# for. The whole run's bound is only a backstop against a hang, far above what a loaded machine
# takes.
bound_time 600 "$@"
require_tools "xvfb xdotool xclip openbox" Xvfb xdotool xclip openbox
require_tools "speech-dispatcher" speech-dispatcher
[[ -x /usr/bin/orca ]] || fail "orca missing (Debian package: orca)"
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] ||
    fail "speech-dispatcher's generic module missing (Debian package: speech-dispatcher)"
require_tools "espeak-ng" espeak-ng
require_tools "locales" localedef locale
require_accessibility_bus

begin_session

# German, as a German user's desktop session is: Orca's own words, speech-dispatcher's words for
# punctuation and the calculator's. A machine without the locale gets it made here, in a private
# folder, which needs no root.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    mkdir -p "$work/locale"
    localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.log" ||
        { cat "$work/localedef.log" >&2; fail "cannot make the locale de_DE.UTF-8"; }
    export LOCPATH="$work/locale"
fi
unset LC_ALL LANGUAGE
export LANG=de_DE.UTF-8

start_xvfb
start_accessibility_bus

# A private home: Orca's settings at their defaults, speech-dispatcher's configuration and ALSA's
# null device only here.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
printf 'pcm.!default {\n    type null\n}\n' >"$HOME/.asoundrc"
speechd=$XDG_CONFIG_HOME/speech-dispatcher
ln -s /etc/speech-dispatcher/clients "$speechd/"
ln -s /etc/speech-dispatcher/modules/* "$speechd/modules/"
# The output module: speech-dispatcher's generic one, which runs a command for each text it is
# to say, and is handed it whole; the command writes it down, one line each.
heard=$work/heard.txt
: >"$heard"
cat >"$speechd/modules/heard.conf" <<EOF
GenericExecuteSynth "echo \\'\$DATA\\' >> $heard"
GenericPunctNone " "
GenericPunctSome " "
GenericPunctMost " "
GenericPunctAll " "
GenericMaxChunkLength 100000
# Whole texts: the module would otherwise split them at every full stop.
GenericDelimiters "~"
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
DefaultVoice "de"
EOF
{
    grep -v -e '^ *AudioOutputMethod' -e '^ *DefaultModule' -e '^ *AddModule' \
        /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
    echo 'AddModule "heard" "sd_generic" "heard.conf"'
    echo 'DefaultModule heard'
} >"$speechd/speechd.conf"
# speech-dispatcher in the foreground, with no idle shutdown, on a socket in the private
# runtime directory; Orca connects there and never starts one of its own.
socket=$XDG_RUNTIME_DIR/speechd.sock
export SPEECHD_ADDRESS="unix_socket:$socket"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --communication-method unix_socket \
    --socket-path "$socket" --pid-file "$work/speechd.pid" --log-dir "$work" \
    >"$work/speechd.out" 2>&1 &
session_pid $!
for _ in $(seq 100); do
    [[ -S "$socket" ]] && break
    sleep 0.1
done
[[ -S "$socket" ]] || { cat "$work/speechd.out" >&2; fail "speech-dispatcher did not start"; }

# Orca in the given layout, writing its debug log to the given file; sets orca_pid.
start_orca() { # layout log
    ORCA_LAYOUT=$1 "$python" "$here/orca_line_buffered.py" "$2" >"$work/orca-$1.out" 2>&1 &
    orca_pid=$!
    session_pid "$orca_pid"
    for _ in $(seq 200); do
        grep -qs 'ORCA: Starting registry' "$2" && break
        kill -0 "$orca_pid" 2>/dev/null || break
        sleep 0.05
    done
    grep -qs 'ORCA: Starting registry' "$2" || { cat "$work/orca-$1.out" >&2; fail "Orca did not start"; }
}

# What Orca spoke in the given layout, read from its log by orca_speech.py.
listen() { # layout log
    "$python" "$here/orca_speech.py" "$2" "$1" "$heard"
    local status=$?
    kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "program ended by itself"; }
    kill -0 "$orca_pid" 2>/dev/null || { cat "$work/orca-$1.out" >&2; fail "Orca ended by itself"; }
    if [[ $status -ne 0 ]]; then
        cat "$work/program.log" >&2
        echo "--- end of Orca's debug log:" >&2
        tail -n "${ORCA_LOG_LINES:-60}" "$2" >&2
        fail "what Orca spoke in the $1 layout was not right (exit status $status)"
    fi
}

# Orca first, so that the program finds a screen reader on the bus when it starts.
start_orca desktop "$work/orca-desktop.log"
start_calculator "$program"
# No window manager activates the window, so Orca would never hear of it; it is done here.
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
listen desktop "$work/orca-desktop.log"

# The same calculator, with Orca started again in the laptop layout, and under a window manager,
# as a user has it: openbox, which frames the window and gives it the focus.
kill "$orca_pid"
wait "$orca_pid" 2>/dev/null
start_openbox
# A window manager that starts finds the window there and leaves it as it was: it is activated
# here, as a user would click it.
timeout 10 xdotool windowactivate --sync "$window" || fail "window is not activated"
# Orca saved the desktop layout's settings when it started; without them it starts from its
# defaults again, the laptop layout's this time.
rm -rf "$XDG_DATA_HOME/orca"
start_orca laptop "$work/orca-laptop.log"
listen laptop "$work/orca-laptop.log"
echo "PASS"
