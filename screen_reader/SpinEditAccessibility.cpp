// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEditAccessibility.h"

#include "AnsweredEdit.h"
#include "LineEditText.h"

#include "SpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

namespace {

class SpinEditAccessibility : public QAccessibleWidget,
                              public LineEditText,
                              public QAccessibleValueInterface,
                              public AnsweredEdit {
  public:
    explicit SpinEditAccessibility(SpinEdit* spinEdit)
        : QAccessibleWidget(spinEdit, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Both bases have a text(): the widget's named texts and the text interface's ranges.
    using LineEditText::text;

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return spinEdit()->text();
        }
        // The caption's mnemonic is the key that the description names: a screen reader's
        // where-am-I says both, the key twice, where the focus says the description alone.
        if (kind == QAccessible::Accelerator) {
            return {};
        }
        return QAccessibleWidget::text(kind);
    }

    // The caption before the field says its name with a colon, which a screen reader would read
    // before the name, and out loud; the name says it already.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> kept;
        for (const auto& relation : QAccessibleWidget::relations(match)) {
            if (relation.second != QAccessible::Label) {
                kept.append(relation);
            }
        }
        return kept;
    }

    // Editable text: by the field's own rule, whole or not at all, as a paste.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        takeEdit(startOffset, endOffset, text);
    }

    QString copiedText(int startOffset, int endOffset) const override {
        return shownText(startOffset, endOffset);
    }

    bool takeEdit(int startOffset, int endOffset, const QString& text) override {
        const int start = clamped(startOffset);
        return spinEdit()->takeText(start, std::max(0, clamped(endOffset) - start), text);
    }

    // Value interface.
    QVariant currentValue() const override { return spinEdit()->value(); }
    void setCurrentValue(const QVariant& value) override { spinEdit()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return spinEdit()->maximum(); }
    QVariant minimumValue() const override { return spinEdit()->minimum(); }
    QVariant minimumStepSize() const override { return spinEdit()->singleStep(); }

  protected:
    QLineEdit* line() const override { return spinEdit()->lineEdit(); }

  private:
    SpinEdit* spinEdit() const { return static_cast<SpinEdit*>(widget()); }
};

QAccessibleInterface* spinEditAccessibility(const QString& /*className*/, QObject* object) {
    auto* spinEdit = qobject_cast<SpinEdit*>(object);
    return spinEdit != nullptr ? new SpinEditAccessibility(spinEdit) : nullptr;
}

} // namespace

void installSpinEditAccessibility() {
    QAccessible::installFactory(spinEditAccessibility);
}
