// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char reportedAsWindow[] = "reportedAsWindow";

QAccessibleInterface* windowInterface(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(reportedAsWindow).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void reportAsWindow(QWidget* widget) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(windowInterface);
    widget->setProperty(reportedAsWindow, true);
}
