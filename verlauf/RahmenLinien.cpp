// SPDX-License-Identifier: GPL-3.0-or-later
#include "RahmenLinien.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTransform>
#include <QWidget>

#include <cmath>

void rahmenNachziehen(QWidget* rahmen, const QStyleOptionFrame& option, const QRect& innen) {
    const qreal verhaeltnis = rahmen->devicePixelRatioF();
    if (verhaeltnis == std::floor(verhaeltnis) || innen == rahmen->rect()) {
        return;
    }
    // The style's frame where its origin is a whole pixel, as it draws it at a whole place: the
    // colour of each of its lines.
    QImage probe((QSizeF(rahmen->size()) * verhaeltnis).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(verhaeltnis);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        rahmen->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, rahmen);
    }
    const int breit = probe.width();
    const int hoch = probe.height();
    // Each line's colour: the first pixel the style painted, from the edge inwards, within the
    // frame's width; none where it painted none.
    const auto farbe = [&](QPoint stelle, QPoint schritt, int tief) {
        for (int i = 0; i < tief && probe.valid(stelle); ++i, stelle += schritt) {
            const QColor gemalt = probe.pixelColor(stelle);
            if (gemalt.alpha() > 0) {
                return gemalt;
            }
        }
        return QColor(Qt::transparent);
    };
    const QRect aussen = rahmen->rect();
    const auto tiefe = [verhaeltnis](int logisch) {
        return static_cast<int>(std::ceil(logisch * verhaeltnis));
    };
    QPainter painter(rahmen);
    // The widget's outermost whole pixels, as its clip is rounded: where its edge falls half
    // into a pixel, the next one.
    const QTransform geraet = painter.deviceTransform();
    const QPointF anfang = geraet.map(QPointF(0, 0));
    const QPointF ende = geraet.map(QPointF(aussen.width(), aussen.height()));
    const int links = qRound(anfang.x());
    const int oben = qRound(anfang.y());
    const int rechts = qRound(ende.x()) - 1;
    const int unten = qRound(ende.y()) - 1;
    struct Linie {
        QRect pixel;
        QColor farbe;
    };
    const Linie linien[] = {
        {QRect(QPoint(links, oben), QPoint(rechts, oben)),
         farbe({breit / 2, 0}, {0, 1}, tiefe(innen.top()))},
        {QRect(QPoint(links, unten), QPoint(rechts, unten)),
         farbe({breit / 2, hoch - 1}, {0, -1}, tiefe(aussen.bottom() - innen.bottom()))},
        {QRect(QPoint(links, oben), QPoint(links, unten)),
         farbe({0, hoch / 2}, {1, 0}, tiefe(innen.left()))},
        {QRect(QPoint(rechts, oben), QPoint(rechts, unten)),
         farbe({breit - 1, hoch / 2}, {-1, 0}, tiefe(aussen.right() - innen.right()))},
    };
    // One pixel wide, as the style draws them at a whole scale; the children, inside the
    // frame's width, never reach these pixels.
    const QTransform zurueck = geraet.inverted();
    for (const Linie& linie : linien) {
        if (linie.farbe.alpha() > 0) {
            painter.fillRect(zurueck.mapRect(QRectF(linie.pixel)), linie.farbe);
        }
    }
}
