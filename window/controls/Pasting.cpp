// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pasting.h"

#include "ClipboardOwner.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

QString pastedText(QClipboard::Mode mode) {
    // Asked before text(), which would itself wait for the owner.
    if (!ownerAnswers(mode)) {
        return {};
    }
    return QGuiApplication::clipboard()->text(mode).trimmed();
}

QString unansweredReason() {
    return QStringLiteral("Die Zwischenablage antwortet nicht");
}

void pasteInto(const QLineEdit& field, QClipboard::Mode mode, const TakeText& byRule,
               const Refuse& refuse) {
    if (!ownerAnswers(mode)) {
        refuse(unansweredReason());
        return;
    }
    const QString pasted = QGuiApplication::clipboard()->text(mode).trimmed();
    // An empty paste over a selection goes on, and the rule is asked to replace the selection with
    // nothing.
    if (pasted.isEmpty() && !field.hasSelectedText()) {
        return;
    }
    // selectionStart() is -1 without a selection, hence the caret. With "234" selected in "12345"
    // and "9" on the clipboard, the rule gets position 1, length 3 and "9".
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    byRule(start, static_cast<int>(field.selectedText().size()), pasted);
}

bool pastedSelection(QLineEdit& field, const QMouseEvent& release, const TakeText& byRule,
                     const Refuse& refuse) {
    if (release.button() != Qt::MiddleButton || field.isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection()) {
        return false;
    }
    // Drops the selection but leaves the caret, so that the text goes in there and replaces
    // nothing.
    field.deselect();
    pasteInto(field, QClipboard::Selection, byRule, refuse);
    return true;
}

void pasteThrough(QMenu* menu, QLineEdit* field, const std::function<void()>& paste) {
    const QString entry = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        // Compared in the translation in use, without the key: "&Paste\tCtrl+V" gives "&Paste".
        if (action->text().section(u'\t', 0, 0) == entry) {
            // Without this, a connection from the entry to the field's own paste would still run
            // beside the new one.
            action->disconnect(field);
            QObject::connect(action, &QAction::triggered, field, paste);
        }
    }
}
