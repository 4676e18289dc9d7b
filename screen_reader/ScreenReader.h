// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a screen reader meets it. The window knows nothing of this layer: the start
// installs it around the window, in two steps, and the tests do the same.
#pragma once

class TQuadrivelmontaxierForm;

// Before the window exists: a screen reader keeps the first interface it is given for a control,
// so ours must be in place before anything about the window reaches it.
void installScreenReaderInterfaces();

// Once the window exists: the spoken outcome of every command, and the fields' quiet change of
// focus.
void attachScreenReader(TQuadrivelmontaxierForm& form);
