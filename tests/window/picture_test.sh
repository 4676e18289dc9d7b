#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The button pictures on the schemes desktops bring, each as the program gets it: Qt's own light
# Fusion, qt6ct's "darker" colours at 9 and at qt6ct's 12 pt, and GTK's Adwaita and Adwaita-dark
# through Qt's GTK platform theme, on a private Xvfb under openbox, each at scale factors from 1
# to 2.
# Needs: xvfb, openbox, x11-utils, qt6ct, qt6-gtk-platformtheme.
# Usage: picture_test.sh path/to/picture_tests [folder to save the painted buttons in]
set -uo pipefail

tests=${1:?usage: picture_test.sh path/to/picture_tests [folder]}
save=${2:-}
# shellcheck source=scripts/x_session.sh
. "$(dirname "$0")/../../scripts/x_session.sh"
bound_time 200 "$@"
require_tools "xvfb openbox x11-utils" Xvfb openbox xprop
qt6ct_theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqt6ct.so' 2>/dev/null | head -n1)
[[ -n "$qt6ct_theme" ]] || fail "qt6ct's platform theme missing (Debian package: qt6ct)"

# Under the sanitizers, what the platform themes' libraries keep until the end is theirs.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/platform_themes_lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

begin_session
start_xvfb 1024x768
start_openbox

run_scheme() { # name, light|dark: runs the tests with the environment already set
    local scale
    for scale in 1 1.25 1.5 1.75 2; do
        echo "== $1, scale $scale"
        PICTURE_FACE=$2 PICTURE_SAVE=${save:+$save/$1, scale $scale} QT_QPA_PLATFORM=xcb \
            QT_SCALE_FACTOR=$scale "$tests" || fail "the pictures on $1 at scale $scale"
    done
}

qt6ct_darker() { # points
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n[Fonts]\ngeneral="DejaVu Sans,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' \
        /usr/share/qt6ct/colors/darker.conf "$1" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

# Each scheme with a private home and configuration, and no session bus.
(
    gtk_desktop
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    run_scheme "Fusion" light
) || exit 1
for points in 9 12; do
    (
        gtk_desktop
        qt6ct_darker "$points"
        QT_QPA_PLATFORMTHEME=qt6ct run_scheme "qt6ct darker, $points pt" dark
    ) || exit 1
done
for theme in Adwaita Adwaita:dark; do
    (
        gtk_desktop
        face=light
        [[ $theme == *dark ]] && face=dark
        GTK_THEME=$theme run_scheme "GTK $theme" "$face"
    ) || exit 1
done
echo "the pictures keep their shape and contrast on every scheme"
