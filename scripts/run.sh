#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quadrivelmontaxier (release) into build/ and starts it. Debian packages that are missing
# are installed first, as root or through sudo; nothing is installed when all are there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
. "$root/scripts/packages.sh"

# Qt's own words in the window (context menus) come in German from qt6-translations-l10n.
packages=(cmake make g++ qt6-base-dev libxcb1-dev qt6-translations-l10n)
# A session with Wayland only and no X server needs Qt's Wayland plugin; with X it runs as is.
if [[ -z "${DISPLAY:-}" && -n "${WAYLAND_DISPLAY:-}" ]]; then
    packages+=(qt6-wayland)
fi
install_missing "${packages[@]}"

# Started through sudo: build and run as the user who called it, so build/ stays theirs and
# the program talks to their display.
as_user() {
    if [[ "$(id -u)" -eq 0 && -n "${SUDO_USER:-}" && "${SUDO_USER}" != root ]]; then
        sudo -u "$SUDO_USER" -H \
            --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM "$@"
    else
        "$@"
    fi
}

as_user cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
as_user cmake --build "$root/build" --target quadrivelmontaxier -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<'MESSAGE'
Quadrivelmontaxier is built (build/quadrivelmontaxier) but cannot start: there is no display
(DISPLAY and WAYLAND_DISPLAY are both empty). Run the script inside a desktop session.
Started through sudo? sudo does not pass DISPLAY on by default: call scripts/run.sh without
sudo (it uses sudo for apt-get by itself), or with
sudo --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR.
MESSAGE
    exit 1
fi

as_user "$root/build/quadrivelmontaxier"
