// SPDX-License-Identifier: GPL-3.0-or-later
// The base field as a screen reader meets it: a spin box with its value, and the text interface
// of LineEditText over its editor. Qt's own spin box interface forwards to Qt's line-edit
// interface, which loops for ever when a screen reader asks for the word at the end.
#pragma once

// Makes every SpinEdit report the interface above.
void installSpinEditAccessibility();
