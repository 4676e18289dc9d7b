// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pasting.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

QString pastedText(QClipboard::Mode mode) {
    return QGuiApplication::clipboard()->text(mode).trimmed();
}

void pasteThrough(QMenu* menu, QLineEdit* field, const std::function<void()>& paste) {
    const QString entry = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == entry) {
            action->disconnect(field);
            QObject::connect(action, &QAction::triggered, field, paste);
        }
    }
}
