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

    // Smaller than on the buttons, so the four signs keep some air between them and the edge.
    constexpr qreal signScale = 0.75;
    constexpr qreal signCentre = 7.5; // middle of the sign's centre cell
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    const Rechenzeichen order[] = {Rechenzeichen::plus, Rechenzeichen::minus, Rechenzeichen::mal,
                                   Rechenzeichen::durch};
    for (int i = 0; i < 4; ++i) {
        const qreal quadrantCentre = buttonPictureSize / 2.0;
        painter.save();
        painter.translate((i % 2) * buttonPictureSize + quadrantCentre - signScale * signCentre,
                          (i / 2) * buttonPictureSize + quadrantCentre - signScale * signCentre);
        painter.scale(signScale, signScale);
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
