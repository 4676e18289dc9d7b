// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: the four operation signs on a light tile, the same picture as the menu's,
// at every size a window manager or task bar takes from a window.
#pragma once

#include <QIcon>

QIcon calculatorIcon();
