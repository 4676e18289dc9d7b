// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers take a plain top-level widget for a pane inside something else; the calculator's
// window is reported as the window it is, so that its caption is read when it gains the focus.
#pragma once

void installWindowAccessibility();
