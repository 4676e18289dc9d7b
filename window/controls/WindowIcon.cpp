// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>

// The PNGs rendered from data/quadrivelmontaxier.svg, the picture that is installed for the menu,
// one per size of the hicolor theme, compiled in (window/CMakeLists.txt). The window manager or
// task bar picks the size that it shows.
QIcon calculatorIcon() {
    Q_INIT_RESOURCE(window_icon);
    const QDir folder(QStringLiteral(":/icons"));
    // Smallest first: X11 takes the sizes in this order as long as they fit into one request, so
    // only the largest may be left out there, never a small one.
    QStringList sizes = folder.entryList();
    std::sort(sizes.begin(), sizes.end(), [](const QString& a, const QString& b) {
        return a.section(u'x', 0, 0).toInt() < b.section(u'x', 0, 0).toInt();
    });
    QIcon icon;
    for (const QString& size : sizes) {
        icon.addFile(folder.filePath(size + QStringLiteral("/quadrivelmontaxier.png")));
    }
    return icon;
}
