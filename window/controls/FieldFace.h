// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a mark around a line edit's outer pixels meets, read off the style's own painting
// with the focus and without: a style may draw the field's frame in shades of its own, and a
// focused field in the highlight colour, so the palette alone does not tell what the mark
// stands beside.
#pragma once

#include <QColor>
#include <QList>

class QLineEdit;

struct FieldFace {
    // The background the field stands on, beside its outer edge.
    QList<QColor> outside;
    // The field's own pixels from depth pixels in from its edge to width more.
    QList<QColor> inside;
    // The colour the style gives the field's text.
    QColor text;
};

FieldFace paintedField(const QLineEdit& field, int depth, int width);
