// The window's icon: the four operation signs on a light tile.
#pragma once

#include <QIcon>

QIcon calculatorIcon();
