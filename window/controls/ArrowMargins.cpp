// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowMargins.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMargins>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>

#include <utility>

ArrowMargins::ArrowMargins(QLineEdit& field, std::function<QRect()> textAreaNow)
    : field(field), textAreaNow(std::move(textAreaNow)) {}

void ArrowMargins::keepRoom() {
    const QFontMetricsF metrics(field.font());
    const QString text = field.text();
    const int width = textAreaNow().width();
    const bool signs = needsSigns(metrics.horizontalAdvance(text), width);
    const int after = signs ? rightSignMargin(metrics, text, width) : 0;
    const int before = signs && roomBefore ? leftSignMargin(metrics, text, width, after) : 0;
    const QMargins wanted(before, 0, after, 0);
    if (field.textMargins() != wanted) {
        field.setTextMargins(wanted);
    }
}

void ArrowMargins::paint(QPainter& painter, const QRect& caret) {
    const QMargins margins = field.textMargins();
    const QRect view = textAreaNow().marginsRemoved(margins);
    // Where the first character stands, worked out from the caret, the one place the line edit
    // tells after its scrolling.
    const QFontMetricsF metrics(field.font());
    const QString text = field.text();
    const qreal caretX = caret.left() + caret.width() / 2;
    const qreal first = caretX - metrics.horizontalAdvance(text.left(field.cursorPosition()));
    beyond = margins.right() > 0 ? textBeyondView(first, metrics.horizontalAdvance(text), view)
                                 : HiddenText{};
    // The margin on the left only while the text is scrolled, so that a text shown from its
    // start stands where the other fields' texts stand. The line edit scrolls only while it
    // paints, so the margin follows after this paint.
    if (beyond.before != roomBefore) {
        roomBefore = beyond.before;
        QMetaObject::invokeMethod(
            &field, [this] { keepRoom(); }, Qt::QueuedConnection);
    }
    paintSigns(painter, {.before = beyond.before && margins.left() > 0, .after = beyond.after},
               view, signMargin(metrics), field.palette().color(QPalette::Text));
}
