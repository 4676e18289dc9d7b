// SPDX-License-Identifier: GPL-3.0-or-later
#include "Edit.h"

#include "CheckReason.h"
#include "InputMethodRange.h"
#include "OverflowSigns.h"
#include "Pasting.h"
#include "Refusal.h"
#include "TypedKey.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

namespace {

// Red on every theme, light or dark, as nothing else in a field is.
const QColor markColour(255, 0, 0);
constexpr int markWidth = 2;

// What the line edit itself would insert for a key: text that is no control character, not
// with Ctrl (a shortcut), AltGr's Ctrl+Alt excepted.
bool insertsText(const QKeyEvent& event) {
    const QString typed = event.text();
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Whatever the user changes, the reason given for the text before no longer holds.
    connect(this, &QLineEdit::textEdited, this, &Edit::clearMark);
    connect(this, &QLineEdit::textChanged, this, &Edit::keepRoomForSigns);
}

void Edit::setText8(const std::string& bytes) {
    const QString text = fromEightBit(bytes);
    if (text == this->text()) {
        return;
    }
    setText(text);
    setCursorPosition(isReadOnly() ? 0 : static_cast<int>(text.size()));
    clearMark();
}

bool Edit::takeText(int position, int length, const QString& text) {
    if (isReadOnly()) {
        return false;
    }
    const int size = static_cast<int>(this->text().size());
    position = std::clamp(position, 0, size);
    length = std::clamp(length, 0, size - position);
    if (size - length + text.size() > maxLength()) {
        refuseLength(text);
        return false;
    }
    if (length > 0) {
        setSelection(position, length);
    } else {
        deselect();
        setCursorPosition(position);
    }
    insert(text);
    return true;
}

void Edit::mark(const QString& reason) {
    checkFailure = reason;
    showReasons();
    update();
}

void Edit::clearMark() {
    checkFailure.clear();
    refusalReason.clear();
    showReasons();
    update();
}

void Edit::refuseLength(const QString& incoming) {
    const QString reason = lengthReason(text() + incoming, maxLength());
    refuse(this, reason);
    refusalReason = reason;
    showReasons();
    // Shown at once: whoever pastes is looking at the field, not hovering over it.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this);
}

void Edit::showReasons() {
    const QString& reason = isMarked() ? checkFailure : refusalReason;
    if (reason.isEmpty()) {
        if (ownToolTip) {
            setToolTip(*ownToolTip);
            ownToolTip.reset();
        }
        return;
    }
    if (!ownToolTip) {
        ownToolTip = toolTip();
    }
    setToolTip(reason);
}

void Edit::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = pastedText(mode);
    if (pasted.isEmpty() && !hasSelectedText()) {
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    takeText(start, static_cast<int>(selectedText().size()), pasted);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (isWindowCharacter(*event)) {
        event->ignore();
        return;
    }
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteFrom(QClipboard::Clipboard);
            event->accept();
            return;
        }
        if (insertsText(*event) &&
            text().size() - selectedText().size() + event->text().size() > maxLength()) {
            refuseLength(event->text());
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !changesText(*event)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const InputMethodRange range = inputMethodRange(*this, *event);
    if (range.sizeAfter > maxLength()) {
        refuseLength(event->commitString());
        // The composition ends without its text.
        QInputMethodEvent ended;
        QLineEdit::inputMethodEvent(&ended);
        event->accept();
        return;
    }
    QInputMethodEvent within(event->preeditString(), event->attributes());
    commitWithinText(within, *event, range);
    QLineEdit::inputMethodEvent(&within);
    event->setAccepted(within.isAccepted());
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X selection where the press put the caret.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = event->mimeData()->text().trimmed();
    // A drop goes in beside the selection and never replaces it.
    if (text().size() + dropped.size() > maxLength()) {
        refuseLength(dropped);
        event->ignore();
        // Takes the drop's caret away again.
        QDragLeaveEvent left;
        QLineEdit::dragLeaveEvent(&left);
        return;
    }
    QMimeData trimmed;
    trimmed.setText(dropped);
    QDropEvent inner(event->position(), event->possibleActions(), &trimmed, event->buttons(),
                     event->modifiers(), event->type());
    inner.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&inner);
    event->setDropAction(inner.dropAction());
    event->setAccepted(inner.isAccepted());
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    pasteThrough(menu, this, [this] { pasteFrom(QClipboard::Clipboard); });
    menu->popup(event->globalPos());
}

void Edit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        keepRoomForSigns();
    }
}

void Edit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    keepRoomForSigns();
}

QRect Edit::textArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

void Edit::keepRoomForSigns() {
    const QFontMetricsF metrics(font());
    const int width = textArea().width();
    const bool signs = needsSigns(metrics.horizontalAdvance(text()), width);
    const int before = signs && roomBefore ? signMargin(metrics) : 0;
    const QMargins wanted(before, 0, signs ? rightSignMargin(metrics, text(), width) : 0, 0);
    if (textMargins() != wanted) {
        setTextMargins(wanted);
    }
}

void Edit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QMargins margins = textMargins();
    const QRect view = textArea().marginsRemoved(margins);
    // Where the first character stands, worked out from the caret, the one place the line edit
    // tells after its scrolling.
    const QFontMetricsF metrics(font());
    const QRect caret = cursorRect();
    const qreal caretX = caret.left() + caret.width() / 2;
    const qreal first = caretX - metrics.horizontalAdvance(text().left(cursorPosition()));
    hidden = margins.right() > 0 ? textBeyondView(first, metrics.horizontalAdvance(text()), view)
                                 : HiddenText{};
    // The margin on the left only while the text is scrolled, so that a text shown from its
    // start stands where the other fields' texts stand. The line edit scrolls only while it
    // paints, so the margin follows after this paint.
    if (hidden.before != roomBefore) {
        roomBefore = hidden.before;
        QMetaObject::invokeMethod(this, &Edit::keepRoomForSigns, Qt::QueuedConnection);
    }
    paintSigns(painter, {.before = hidden.before && margins.left() > 0, .after = hidden.after},
               view, signMargin(metrics), palette().color(QPalette::Text));
    if (isMarked()) {
        // Over the field's own frame, whole pixels, whatever the style draws there.
        const QRect all = rect();
        painter.fillRect(all.left(), all.top(), all.width(), markWidth, markColour);
        painter.fillRect(all.left(), all.bottom() - markWidth + 1, all.width(), markWidth,
                         markColour);
        painter.fillRect(all.left(), all.top(), markWidth, all.height(), markColour);
        painter.fillRect(all.right() - markWidth + 1, all.top(), markWidth, all.height(),
                         markColour);
    }
}
