#include "WindowAccessibility.h"

#include "QuadrivelmontaxierUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* calculatorWindow(const QString& /*className*/, QObject* object) {
    auto* form = qobject_cast<TQuadrivelmontaxierForm*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

void reportCalculatorAsWindow() {
    static const bool installed = [] {
        QAccessible::installFactory(calculatorWindow);
        return true;
    }();
    (void)installed;
}
