// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureMark.h"

#include "Contrast.h"
#include "FieldFace.h"

#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace {

// Red on every theme, light or dark, as nothing else in a field is.
const QColor markColour(255, 0, 0);
constexpr int markWidth = 2;
// Where red stands out too little from what it is painted beside, a line on that side of it.
constexpr int edgeWidth = 1;

// The four sides of the frame inset pixels in from the edge of all, width pixels wide.
void paintRing(QPainter& painter, const QRect& all, int inset, int width, const QColor& colour) {
    const QRect ring = all.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(ring.left(), ring.top(), ring.width(), width, colour);
    painter.fillRect(ring.left(), ring.bottom() - width + 1, ring.width(), width, colour);
    painter.fillRect(ring.left(), ring.top(), width, ring.height(), colour);
    painter.fillRect(ring.right() - width + 1, ring.top(), width, ring.height(), colour);
}

} // namespace

FailureMark::FailureMark(QWidget& field) : field(field) {}

void FailureMark::mark(const QString& reason) {
    if (QWidget* parent = field.parentWidget(); parent != nullptr && !isMarked()) {
        parent->installEventFilter(this);
    }
    checkFailure = reason;
    showReasons();
    field.update();
    updateOutside();
}

void FailureMark::clear() {
    const bool wasMarked = isMarked();
    checkFailure.clear();
    refusalReason.clear();
    showReasons();
    field.update();
    if (wasMarked) {
        updateOutside();
    }
}

void FailureMark::updateOutside() const {
    if (QWidget* parent = field.parentWidget()) {
        parent->update(field.geometry().adjusted(-edgeWidth, -edgeWidth, edgeWidth, edgeWidth));
    }
}

bool FailureMark::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == field.parentWidget() && isMarked() &&
        field.isVisible()) {
        const Edges wanted = edgesFor();
        if (wanted.outside) {
            // Before the parent's own painting, which paints no background: Qt has filled it
            // already, and the field paints over all of its own rectangle.
            QPainter painter(field.parentWidget());
            const QRect beside =
                field.geometry().adjusted(-edgeWidth, -edgeWidth, edgeWidth, edgeWidth);
            paintRing(painter, beside, 0, edgeWidth, wanted.colour);
        }
    }
    return QObject::eventFilter(watched, event);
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
    paintRing(painter, all, 0, markWidth, markColour);
    if (const Edges wanted = edgesFor(); wanted.inside) {
        paintRing(painter, all, markWidth, edgeWidth, wanted.colour);
    }
}

FailureMark::Edges FailureMark::edgesFor() const {
    const auto* lineEdit = qobject_cast<const QLineEdit*>(&field);
    if (lineEdit == nullptr) {
        return {};
    }
    const Look look{field.size(), field.devicePixelRatioF(), field.palette().cacheKey(),
                    field.style()};
    if (edgesLook != look) {
        // What the red meets inside, and an inner edge next to it.
        const FieldFace face = paintedField(*lineEdit, markWidth, 2 * edgeWidth);
        QList<QColor> beside = face.outside;
        beside.append(face.inside);
        edges = Edges{leastContrast(markColour, face.outside) < minimumContrast,
                      leastContrast(markColour, face.inside) < minimumContrast,
                      standingOut(beside, face.text)};
        edgesLook = look;
    }
    return edges;
}
