#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG afresh into a scratch folder and lets the Qt test compare it with the committed
# PNGs, which the window and the menu use.
set -euo pipefail
tests=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$source_dir/scripts/icons.sh" "$scratch/rendered"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch ICON_COMMITTED="$source_dir/data/icons" \
    ICON_RENDERED="$scratch/rendered" "$tests"
