// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureMark.h"

#include <QColor>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace {

// Red on every theme, light or dark, as nothing else in a field is.
const QColor markColour(255, 0, 0);
// Holds a failed check's reason and a refusal's reason side by side and derives the field's
// tooltip from both in showReasons(), which runs after each change to either. The frame depends on
// the check's reason alone, and paint() has to be called after the field has drawn itself.
constexpr int markWidth = 2;

} // namespace

FailureMark::FailureMark(QWidget& field) : field(field) {}

void FailureMark::mark(const QString& reason) {
    // An empty reason leaves the field unmarked, since isMarked() tests only this string.
    checkFailure = reason;
    showReasons();
    field.update();
}

void FailureMark::clear() {
    checkFailure.clear();
    refusalReason.clear();
    showReasons();
    field.update();
}

void FailureMark::showRefusal(const QString& reason) {
    refusalReason = reason;
    showReasons();
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), reason, &field);
}

void FailureMark::showReasons() {
    const QString& reason = isMarked() ? checkFailure : refusalReason;
    if (reason.isEmpty()) {
        if (ownToolTip) {
            field.setToolTip(*ownToolTip);
            ownToolTip.reset();
        }
        return;
    }
    // Saved only when the first reason arrives; saving again at a second one would take that first
    // reason for the field's own tooltip.
    if (!ownToolTip) {
        ownToolTip = field.toolTip();
    }
    field.setToolTip(reason);
}

void FailureMark::paint(QPainter& painter) const {
    if (!isMarked()) {
        return;
    }
    // Over the field's own frame, whole pixels, whatever the style draws there.
    const QRect all = field.rect();
    painter.fillRect(all.left(), all.top(), all.width(), markWidth, markColour);
    // QRect::bottom() is the last row inside: at height 30 it is 29, so the strip starts at 28 and
    // fills rows 28 and 29.
    painter.fillRect(all.left(), all.bottom() - markWidth + 1, all.width(), markWidth, markColour);
    painter.fillRect(all.left(), all.top(), markWidth, all.height(), markColour);
    painter.fillRect(all.right() - markWidth + 1, all.top(), markWidth, all.height(), markColour);
}
