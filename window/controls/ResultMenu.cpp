// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <memory>

void addToContextMenu(QLineEdit* field, QAction* action) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field, action](QPoint at) {
                         // The menu is deleted when the handler ends, which is safe for the
                         // action: addAction() does not take ownership of it.
                         const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
                         menu->addSeparator();
                         menu->addAction(action);
                         // exec() returns only once the menu has closed, so it outlives its use.
                         menu->exec(field->mapToGlobal(at));
                     });
}
