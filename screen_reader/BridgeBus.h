// SPDX-License-Identifier: GPL-3.0-or-later
// Where Qt's bridge puts every accessible object on the accessibility bus: on the connection it
// names so, each under its id below one path. Neither is public: should a Qt name them
// otherwise, what the layer says or answers there in place of the bridge is lost, and the screen
// reader tests that listen for it fail.
#pragma once

#include <QString>

inline const QString bridgeConnection = QStringLiteral("a11y");
inline const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
