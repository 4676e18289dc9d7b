// SPDX-License-Identifier: GPL-3.0-or-later
// The font of the texts whose characters stand in columns.
#pragma once

#include <QFont>

// A fixed-pitch family, its size left to the window so that it follows the window's font.
QFont festeSchrift();
