#include "WindowIcon.h"

#include "ButtonPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int iconSize = 2 * buttonPictureSize; // one quadrant per sign

QPixmap drawTile(int scale) {
    QPixmap pixmap(iconSize * scale, iconSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawRoundedRect(QRectF(0.5, 0.5, iconSize - 1, iconSize - 1), 4, 4);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    const Rechenzeichen order[] = {Rechenzeichen::plus, Rechenzeichen::minus, Rechenzeichen::mal,
                                   Rechenzeichen::durch};
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate((i % 2) * (buttonPictureSize - 1) + 1,
                          (i / 2) * (buttonPictureSize - 1) + 1);
        drawRechenzeichen(painter, order[i]);
        painter.restore();
    }
    return pixmap;
}

} // namespace

QIcon calculatorIcon() {
    QIcon icon;
    for (int scale = 1; scale <= 4; ++scale) {
        icon.addPixmap(drawTile(scale));
    }
    return icon;
}
