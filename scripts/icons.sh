#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNGs, for the hicolor theme and for the window: the small sizes, up to 32,
# each from its own SVG drawn on that size's pixel grid (data/quadrivelmontaxier-<size>.svg), the
# larger ones from data/quadrivelmontaxier.svg. Run it after a change to an SVG and commit the
# PNGs; a test checks that they still match.
# Usage: scripts/icons.sh [OUTPUT_DIR]   (default data/icons; needs rsvg-convert from librsvg2-bin)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/data/icons}
# The sizes the hicolor theme names and desktops ask for, from the menu's 16 to the 256 of
# software centres, and the 14 of small title bars (openbox's), which the hicolor theme does not
# list.
sizes=(14 16 22 24 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
    exit 1
fi
for size in "${sizes[@]}"; do
    mkdir -p "$out/${size}x${size}"
    source=$root/data/quadrivelmontaxier-$size.svg
    [[ -f $source ]] || source=$root/data/quadrivelmontaxier.svg
    rsvg-convert --width "$size" --height "$size" --output "$out/${size}x${size}/quadrivelmontaxier.png" \
        "$source"
done
