// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a picture button's face shows where its picture goes, read off the style's own
// painting: a style may paint the face as a gradient lighter or darker than the palette's Button
// colour, so the palette alone does not tell what a sign stands on.
#pragma once

#include <QColor>
#include <QList>

class QToolButton;

struct ButtonFace {
    // Every colour the face shows under the picture, raised, under the pointer and pressed.
    QList<QColor> colours;
    // The colour the style gives the button's text.
    QColor text;
};

ButtonFace paintedFace(const QToolButton& button);
