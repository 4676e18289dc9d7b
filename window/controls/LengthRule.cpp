// SPDX-License-Identifier: GPL-3.0-or-later
#include "LengthRule.h"

#include "CheckReason.h"
#include "InputMethodRange.h"
#include "Pasting.h"
#include "Refusal.h"

#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

// What the line edit itself would insert for a key: text that is no control character, not
// with Ctrl (a shortcut), AltGr's Ctrl+Alt excepted.
bool insertsText(const QKeyEvent& event) {
    const QString typed = event.text();
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control) {
        return false;
    }
    // A key of the number pad carries KeypadModifier, which would make the exact comparisons below
    // miss its Ctrl combinations. AltGr's Ctrl+Alt equals neither of them and so counts as text.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

LengthRule::LengthRule(QLineEdit& field, std::function<void(const QString& reason)> refused)
    : field(field), refused(std::move(refused)) {}

// The one place where the rule itself changes the text; both ways of pasting end here. An edit
// that is out of range is cut to the text rather than refused: position 7 and length 3 in a text
// of 5 become position 5 and length 0.
bool LengthRule::take(int position, int length, const QString& text) {
    if (field.isReadOnly()) {
        return false;
    }
    const int size = static_cast<int>(field.text().size());
    position = std::clamp(position, 0, size);
    length = std::clamp(length, 0, size - position);
    // Measures the result, not the incoming text alone: 10 characters less 3 replaced plus 4 new
    // make 11, too many for a maximum of 10.
    if (size - length + text.size() > field.maxLength()) {
        refuse(text);
        return false;
    }
    if (length > 0) {
        // insert() replaces whatever is selected, so the range is selected first, or, for a plain
        // insertion, any selection elsewhere is dropped so that it survives.
        field.setSelection(position, length);
    } else {
        field.deselect();
        field.setCursorPosition(position);
    }
    field.insert(text);
    return true;
}

void LengthRule::paste(QClipboard::Mode mode) {
    pasteInto(
        field, mode,
        [this](int position, int length, const QString& text) {
            return take(position, length, text);
        },
        [this](const QString& reason) { refuseFor(reason); });
}

bool LengthRule::tookKey(const QKeyEvent& event) {
    if (field.isReadOnly()) {
        return false;
    }
    // True even if the paste was refused or empty, since the line edit would otherwise run its own
    // paste for the same key.
    if (event.matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return true;
    }
    // Typing replaces the selection, so that does not count: in a full field of 10 with 2
    // selected, one character gives 9 and goes on to the line edit.
    if (insertsText(event) &&
        field.text().size() - field.selectedText().size() + event.text().size() >
            field.maxLength()) {
        refuse(event.text());
        return true;
    }
    return false;
}

bool LengthRule::tookRelease(const QMouseEvent& event) {
    return pastedSelection(
        field, event,
        [this](int position, int length, const QString& text) {
            return take(position, length, text);
        },
        [this](const QString& reason) { refuseFor(reason); });
}

void LengthRule::inputMethod(QInputMethodEvent& event,
                             const std::function<void(QInputMethodEvent*)>& lineEdit) {
    // An event that changes only the composition shown cannot lengthen the text and goes on as it
    // came.
    if (field.isReadOnly() || !changesText(event)) {
        lineEdit(&event);
        return;
    }
    const InputMethodRange range = inputMethodRange(field, event);
    if (range.sizeAfter > field.maxLength()) {
        refuse(event.commitString());
        // The composition ends without its text.
        QInputMethodEvent ended;
        lineEdit(&ended);
        // The line edit saw only the empty event, so the original is marked as handled here.
        event.accept();
        return;
    }
    QInputMethodEvent within(event.preeditString(), event.attributes());
    commitWithinText(within, event, range);
    lineEdit(&within);
    // The line edit answered the copy; its answer has to reach the event the caller holds.
    event.setAccepted(within.isAccepted());
}

void LengthRule::drop(QDropEvent& event, const std::function<void(QDropEvent*)>& lineEdit,
                      const std::function<void(QDragLeaveEvent*)>& leave) {
    if (field.isReadOnly() || !event.mimeData()->hasText()) {
        lineEdit(&event);
        return;
    }
    // Trimmed before it is measured, so that blanks which will not go in cannot cause a refusal.
    const QString dropped = event.mimeData()->text().trimmed();
    // A drop goes in beside the selection and never replaces it.
    if (field.text().size() + dropped.size() > field.maxLength()) {
        refuse(dropped);
        event.ignore();
        // Takes the drop's caret away again.
        QDragLeaveEvent left;
        leave(&left);
        return;
    }
    // The drop event keeps only a pointer to its data, so trimmed has to outlive the call of
    // lineEdit.
    QMimeData trimmed;
    trimmed.setText(dropped);
    QDropEvent inner(event.position(), event.possibleActions(), &trimmed, event.buttons(),
                     event.modifiers(), event.type());
    inner.setDropAction(event.dropAction());
    lineEdit(&inner);
    // The source of the drag learns from the original event whether the text was copied or moved,
    // so the action chosen on the inner one is carried back.
    event.setDropAction(inner.dropAction());
    event.setAccepted(inner.isAccepted());
}

void LengthRule::refuse(const QString& incoming) {
    refuseFor(lengthReason(field.text() + incoming, field.maxLength()));
}

// Every refusal of the rule ends here, those for length and those pasting reports. The leading ::
// picks the free function, which the member of the same name would hide.
void LengthRule::refuseFor(const QString& reason) {
    ::refuse(&field, reason);
    refused(reason);
}
