#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Key to result on screen: the built program on its own Xvfb display, a key sent as real X input
# (XTEST), and the time until the result field's pixels change, read back from the X server as
# fast as it answers. Ctrl+Plus and Return, several runs each, the median in milliseconds.
# Needs: xvfb, xdotool, x11-utils, python3, libxtst6.
# Usage: key_latency.sh [path/to/quadrivelmontaxier] [runs]   (the program built in build/; 15 runs)
# The result field's place comes from design_size.sh in the program's build folder.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/quadrivelmontaxier}
runs=${2:-15}
[[ -x "$program" ]] || { echo "no program at '$program'; build first" >&2; exit 1; }
# shellcheck source=scripts/x_session.sh
. "$root/scripts/x_session.sh"
require_tools "xvfb xdotool x11-utils python3" Xvfb xdotool xwininfo python3
load_design "$(dirname "$program")/design_size.sh"

# The design's sizes, written by CMake beside the program.
load_design "$(dirname "$program")/design_size.sh"

begin_session
start_xvfb
start_calculator "$program"
timeout 10 xdotool windowfocus --sync "$window" || fail "window takes no focus"
measure_scale

# One key, sent through XTEST; prints the milliseconds until the rectangle's pixels change.
cat >"$work/latency.py" <<'PYTHON'
import ctypes, sys, time
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
window, left, top, width, height = (int(v) for v in sys.argv[1:6])

def grab():
    image = x11.XGetImage(display, window, left, top, width, height, 0xFFFFFFFF, 2)
    pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    return pixels

# The keys as xdotool would press them: Shift where the symbol sits on the shifted level.
codes = []
for name in sys.argv[6:]:
    symbol = x11.XStringToKeysym(name.encode())
    code = x11.XKeysymToKeycode(display, symbol)
    if x11.XKeycodeToKeysym(display, code, 0) != symbol:
        codes.append(x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Shift_L")))
    codes.append(code)

before = grab()
start = time.perf_counter()
for code in codes:
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
for code in reversed(codes):
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
x11.XFlush(display)
while grab() == before:
    if time.perf_counter() - start > 5:
        sys.exit("no change on screen within 5 s")
print("%.2f" % ((time.perf_counter() - start) * 1000))
x11.XSync(display, 0)
PYTHON

# shellcheck disable=SC2046 # four numbers
rectangle=$(at 40 184 121 21)
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

# Base 8, Zahl1Edit 1 and Zahl2Edit one of two digits, the other each run, so every result
# differs from the one before; each measurement its own two.
measure() { # label, first of the two digits, keys...
    local label=$1 digit=$2 i times=()
    shift 2
    for ((i = 0; i < runs; i++)); do
        xdotool key --delay 30 shift+Tab ctrl+a 1 Tab ctrl+a "$((digit + i % 2))"
        sleep 0.3
        # shellcheck disable=SC2086 # four numbers
        times+=("$(python3 "$work/latency.py" "$window" $rectangle "$@")") || fail "$label: ${times[-1]}"
        sleep 0.2
    done
    printf '%-10s median %s ms over %d runs (%s)\n' "$label" \
        "$(printf '%s\n' "${times[@]}" | median)" "$runs" "${times[*]}"
}

# The focus starts in Zahl1Edit; Tab once, so that each run's shift+Tab gets back there.
xdotool key Tab
measure "Ctrl+Plus" 1 Control_L plus
# Return repeats the last command, the sum.
measure "Return" 3 Return
