// SPDX-License-Identifier: GPL-3.0-or-later
// A button picture that draws its sign afresh for every size and device pixel ratio it is asked
// for, so that it is as sharp at a scale of 1.25 or 1.5 as at 1 or 2: a picture drawn for one
// ratio and scaled to another would be smeared.
#pragma once

#include "ButtonPictures.h"

#include <QIcon>
#include <QIconEngine>

class ButtonPictureEngine : public QIconEngine {
  public:
    ButtonPictureEngine(Rechenzeichen zeichen, ButtonFace face);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // Qt 6.4 asks with the size already in device pixels, size times scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    Rechenzeichen zeichen;
    ButtonFace face;
};

// The sign's picture for a button of that face, at any size.
QIcon buttonPicture(Rechenzeichen zeichen, const ButtonFace& face);
