// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAccessibility.h"

#include "QuadrivelmontaxierUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Builds the calculator form's accessible interface with the Window role. For other objects it
// returns null, which leaves them to Qt's remaining factories.
QAccessibleInterface* windowInterface(const QString& /*className*/, QObject* object) {
    auto* form = qobject_cast<TQuadrivelmontaxierForm*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

void installWindowAccessibility() {
    QAccessible::installFactory(windowInterface);
}
