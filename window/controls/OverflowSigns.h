// SPDX-License-Identifier: GPL-3.0-or-later
// A field's text wider than the field: a small arrow at each edge where more of it lies beyond
// what is shown, drawn in a margin kept free for it, so that it covers no digit.
#pragma once

#include <QRect>
#include <QRectF>

class QFontMetricsF;
class QPainter;
class QColor;
class QString;

struct HiddenText {
    bool before = false; // characters to the left of the view
    bool after = false;  // characters to the right of it
    bool operator==(const HiddenText&) const = default;
};

// How wide the margin for one arrow is, for the field's font.
int signMargin(const QFontMetricsF& metrics);

// The margin on the right for a text that needs the arrows, in a text area of that width: the
// arrow's margin, widened so that the view ends where a character of the text, shown from its
// start, begins. The field then shows whole characters only, never a sliver of the next.
int rightSignMargin(const QFontMetricsF& metrics, const QString& text, int textAreaWidth);

// The margin on the left for a text that needs the arrows and is scrolled, with the right margin
// as given: the arrow's margin, widened so that the view begins where a character of the text
// begins, the text standing as the line edit draws it scrolled to its end. The field then shows
// whole characters there too, never a sliver of the one before.
int leftSignMargin(const QFontMetricsF& metrics, const QString& text, int textAreaWidth,
                   int rightMargin);

// Whether a text of this width needs the arrows' margins in a field whose text area, without
// them, is this wide.
bool needsSigns(qreal textWidth, int textAreaWidth);

// What lies beyond the view, from where the text's first character is drawn.
HiddenText textBeyondView(qreal firstCharacterLeft, qreal textWidth, const QRect& view);

// The arrows for what is hidden, each in its margin beside the view.
void paintSigns(QPainter& painter, const HiddenText& hidden, const QRect& view, int margin,
                const QColor& colour);
