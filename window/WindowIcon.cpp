#include "WindowIcon.h"

#include <QDir>
#include <QString>

// The PNGs rendered from data/quadrivelmontaxier.svg, the picture that is installed for the menu,
// one per size of the hicolor theme, compiled in (window/CMakeLists.txt). The window manager or
// task bar picks the size that it shows.
QIcon calculatorIcon() {
    Q_INIT_RESOURCE(window_icon);
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList()) {
        icon.addFile(sizes.filePath(size + QStringLiteral("/quadrivelmontaxier.png")));
    }
    return icon;
}
