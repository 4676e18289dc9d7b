// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverflowSigns.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Less than a pixel beyond the view is rounding, not a hidden character.
constexpr qreal tolerance = 0.5;

// The line edit draws a text shown from its start this far in from the left of its text area.
constexpr int lineEditIndent = 2;
// It keeps that much room inside its text area on either side, and one pixel more for the
// caret, before it starts to scroll.
constexpr int lineEditMargins = 2 * lineEditIndent + 1;

} // namespace

int signMargin(const QFontMetricsF& metrics) {
    // Three quarters of a digit: wide enough to see at once, narrow enough to cost at most one
    // digit.
    return std::max(3, int(std::ceil(metrics.horizontalAdvance(QLatin1Char('0')) * 0.75)));
}

int rightSignMargin(const QFontMetricsF& metrics, const QString& text, int textAreaWidth) {
    const int least = signMargin(metrics);
    // Where each character begins, from the start; the view ends before the first one that would
    // not be whole, or at the text's end.
    int end = lineEditIndent;
    for (qsizetype shown = 1; shown <= text.size(); ++shown) {
        const int next =
            lineEditIndent + int(std::floor(metrics.horizontalAdvance(text.left(shown))));
        if (next > textAreaWidth - least) {
            break;
        }
        end = next;
    }
    return std::max(least, textAreaWidth - end);
}

int leftSignMargin(const QFontMetricsF& metrics, const QString& text, int textAreaWidth,
                   int rightMargin) {
    const int least = signMargin(metrics);
    // Scrolled to its end, the text ends where the caret after it stands, a pixel before the
    // indent at the view's end, whatever the margin on the left.
    const qreal first = textAreaWidth - rightMargin - lineEditIndent - 1 -
                        std::round(metrics.horizontalAdvance(text));
    for (qsizetype before = 0; before < text.size(); ++before) {
        const int begins = int(std::ceil(first + metrics.horizontalAdvance(text.left(before))));
        if (begins >= least) {
            return begins;
        }
    }
    return least;
}

bool needsSigns(qreal textWidth, int textAreaWidth) {
    return textWidth > textAreaWidth - lineEditMargins;
}

HiddenText textBeyondView(qreal firstCharacterLeft, qreal textWidth, const QRect& view) {
    return {.before =
                firstCharacterLeft<view.left() - tolerance, .after = firstCharacterLeft + textWidth>
                    view.right() +
                1 + tolerance};
}

void paintSigns(QPainter& painter, const HiddenText& hidden, const QRect& view, int margin,
                const QColor& colour) {
    if (!hidden.before && !hidden.after) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A triangle as wide as the margin less a pixel of air beside the text, and twice as high.
    const qreal width = std::max(2, margin - 1);
    const qreal half = width;
    const qreal middle = view.top() + view.height() / 2.0;
    if (hidden.after) {
        const qreal left = view.right() + 2;
        painter.drawPolygon(QPolygonF{QPointF(left, middle - half), QPointF(left + width, middle),
                                      QPointF(left, middle + half)});
    }
    if (hidden.before) {
        const qreal right = view.left() - 1;
        painter.drawPolygon(QPolygonF{QPointF(right, middle - half), QPointF(right - width, middle),
                                      QPointF(right, middle + half)});
    }
    painter.restore();
}
