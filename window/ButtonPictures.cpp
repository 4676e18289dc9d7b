#include "ButtonPictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {

// The sign is 13 cells wide and centred on cell 7, on a bar three cells high.
constexpr int first = 1;
constexpr int last = 13;
constexpr int centre = 7;

void fillCells(QPainter& painter, int left, int top, int right, int bottom) {
    painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void drawDiagonals(QPainter& painter) {
    for (int y = first; y <= last; ++y) {
        for (int x = first; x <= last; ++x) {
            // Two cells thick, mirrored about the vertical axis through the centre.
            const bool onFalling = x - y == 0 || x - y == 1;
            const bool onRising = x + y == 2 * centre || x + y == 2 * centre - 1;
            if (onFalling || onRising) {
                fillCells(painter, x, y, x, y);
            }
        }
    }
}

} // namespace

void drawRechenzeichen(QPainter& painter, Rechenzeichen zeichen) {
    fillCells(painter, first, centre - 1, last, centre + 1);
    switch (zeichen) {
    case Rechenzeichen::plus:
        fillCells(painter, centre - 1, first, centre + 1, last);
        break;
    case Rechenzeichen::minus:
        break;
    case Rechenzeichen::mal:
        drawDiagonals(painter);
        break;
    case Rechenzeichen::durch:
        fillCells(painter, centre - 1, first + 1, centre + 1, first + 3);
        fillCells(painter, centre - 1, last - 3, centre + 1, last - 1);
        break;
    }
}

QIcon buttonPicture(Rechenzeichen zeichen) {
    QIcon icon;
    for (int scale = 1; scale <= 4; ++scale) {
        QPixmap pixmap(buttonPictureSize * scale, buttonPictureSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        drawRechenzeichen(painter, zeichen);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
