#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVGs afresh into a scratch folder and lets the Qt test compare them with the committed
# PNGs, which the window and the menu use, and read the scalable one at the small sizes.
set -euo pipefail
tests=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$source_dir/scripts/icons.sh" "$scratch/rendered"
# The scalable icon as a desktop renders it at the sizes that have no PNG of their own.
mkdir "$scratch/scalable"
for size in $(seq 14 32); do
    rsvg-convert --width "$size" --height "$size" --output "$scratch/scalable/$size.png" \
        "$source_dir/data/quadrivelmontaxier.svg"
done
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch ICON_COMMITTED="$source_dir/data/icons" \
    ICON_RENDERED="$scratch/rendered" ICON_SCALABLE="$scratch/scalable" "$tests"
