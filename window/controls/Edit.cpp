// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edit.h"

#include "Pasting.h"
#include "TypedKey.h"
#include "WrittenText.h"

#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

// Ties a line edit to three parts: the length rule sees input first, the failure mark keeps the
// reasons, and the arrows reserve and paint their margins. Keys and mouse releases reach QLineEdit
// only when the rule has not taken them, while input method events and drops are handed to the
// rule together with a way back to the base handler. Refusals return through the callback given
// here and end in the field's tooltip.
Edit::Edit(QWidget* parent)
    : QLineEdit(parent), failure(*this),
      lengthRule(*this, [this](const QString& reason) { failure.showRefusal(reason); }),
      arrows(*this, [this] { return textArea(); }) {
    // Whatever the user changes, the reason given for the text before no longer holds.
    connect(this, &QLineEdit::textEdited, this, &Edit::clearMark);
    // Unlike textEdited, textChanged also fires for text set by code, so the room is kept up to
    // date after setText8() too.
    connect(this, &QLineEdit::textChanged, this, [this] { arrows.keepRoom(); });
}

void Edit::setText8(const std::string& bytes) {
    // Text set by code emits no textEdited, so the constructor's connection would not clear the
    // mark here.
    if (writeText(*this, fromEightBit(bytes))) {
        clearMark();
    }
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (isWindowCharacter(*event)) {
        event->ignore();
        return;
    }
    if (lengthRule.tookKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    // The base handler is protected, so the rule can reach it only through this callback.
    lengthRule.inputMethod(
        *event, [this](QInputMethodEvent* carried) { QLineEdit::inputMethodEvent(carried); });
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    if (lengthRule.tookRelease(*event)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
    lengthRule.drop(
        *event, [this](QDropEvent* carried) { QLineEdit::dropEvent(carried); },
        [this](QDragLeaveEvent* left) { QLineEdit::dragLeaveEvent(left); });
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The caller owns the standard menu, and popup() returns at once, so the menu has to free
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    pasteThrough(menu, this, [this] { lengthRule.paste(QClipboard::Clipboard); });
    menu->popup(event->globalPos());
}

void Edit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        arrows.keepRoom();
    }
}

void Edit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    arrows.keepRoom();
}

QRect Edit::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

void Edit::paintEvent(QPaintEvent* event) {
    // The base paints first, or it would cover the arrows and the frame; the frame comes last and
    // lies on top.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    arrows.paint(painter, cursorRect());
    failure.paint(painter);
}
