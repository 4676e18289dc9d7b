#!/bin/bash
# Starts the built calculator on a virtual X display, runs one example sum (base 8: 0012 + 0003)
# and saves a picture of the real window to docs/screenshot.png.
# Needs: xvfb, xdotool, imagemagick (import). Usage: scripts/screenshot.sh [program]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-"$root/build/quadrivelmontaxier"}
output="$root/docs/screenshot.png"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool fehlt (Pakete: xvfb xdotool imagemagick)" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "Programm nicht gebaut: $program (erst scripts/run.sh oder cmake --build build)" >&2; exit 1; }

# shellcheck source=scripts/xvfb.sh
. "$root/scripts/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_xvfb "$work" || { echo "Xvfb startet nicht." >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quadrivelmontaxier$' | head -n1)
[[ -n "$window" ]] || { echo "Fenster erscheint nicht" >&2; exit 1; }
sleep 0.5

xdotool type --delay 50 0012
xdotool key Tab
xdotool type --delay 50 0003
xdotool mousemove --window "$window" 51 147 click 1
xdotool mousemove --window "$window" 200 260
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "Gespeichert: $output"
