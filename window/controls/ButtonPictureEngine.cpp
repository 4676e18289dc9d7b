// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictureEngine.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <utility>

// Draws an operation sign on demand instead of scaling a stored picture. Both paint() and pixmap()
// end in scaledPixmap(), which has drawButtonPicture() make a new picture from the stored sign and
// face on each call. The face is a copy taken at construction, so changed button colours need a
// new icon from buttonPicture().
ButtonPictureEngine::ButtonPictureEngine(Rechenzeichen zeichen, ButtonFace face)
    : zeichen(zeichen), face(std::move(face)) {}

// The buttons are never disabled, so every mode and state shows the same picture.
void ButtonPictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                QIcon::State state) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
    // The rect is in logical pixels: a side of 16 at ratio 1.5 is drawn with 24 pixels, and the
    // ratio set on the picture makes it cover 16 again.
    QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QPixmap ButtonPictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1);
}

QPixmap ButtonPictureEngine::scaledPixmap(const QSize& size, QIcon::Mode /*mode*/,
                                          QIcon::State /*state*/, qreal /*scale*/) {
    const int pixels = std::min(size.width(), size.height());
    if (pixels <= 0) {
        return {};
    }
    return QPixmap::fromImage(drawButtonPicture(zeichen, pixels, face));
}

QIconEngine* ButtonPictureEngine::clone() const {
    return new ButtonPictureEngine(zeichen, face);
}

QString ButtonPictureEngine::key() const {
    return QStringLiteral("ButtonPictureEngine");
}

QIcon buttonPicture(Rechenzeichen zeichen, const ButtonFace& face) {
    return QIcon(new ButtonPictureEngine(zeichen, face));
}
