// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditAccessibility.h"

#include "Edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace {

class EditAccessibility : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit EditAccessibility(Edit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return edit()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->takeText(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    // Text interface.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            const int start = clamped(startOffset);
            edit()->setSelection(start, clamped(endOffset) - start);
        }
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }
    QString text(int startOffset, int endOffset) const override {
        const int start = clamped(startOffset);
        return edit()->text().mid(start, std::max(0, clamped(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    // Left-aligned text in the field's font, as the calculator's fields show it.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QString text = edit()->text();
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorLeft = metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const int left =
            cursor.center().x() - cursorLeft + metrics.horizontalAdvance(text.left(offset));
        const QRect character(left, cursor.top(), metrics.horizontalAdvance(text.at(offset)),
                              cursor.height());
        return QRect(edit()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local) || characterCount() == 0) {
            return -1;
        }
        return std::min(edit()->cursorPositionAt(local), characterCount() - 1);
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        edit()->setCursorPosition(clamped(startIndex));
    }
    // One run without attributes over the whole text, whatever the offset asked about.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text interface: through the field's own editing, which refuses what would pass
    // its length limit as it refuses a user's typing, and edits no read-only field.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const int start = clamped(startOffset);
        edit()->takeText(start, std::max(0, clamped(endOffset) - start), text);
    }

  private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* editAccessibility(const QString& /*className*/, QObject* object) {
    auto* edit = qobject_cast<Edit*>(object);
    return edit != nullptr ? new EditAccessibility(edit) : nullptr;
}

// Tab into a field selects its text, leaving it drops the selection. A screen reader hears of
// both as selection changes, apart from the focus, and reads them besides what it reads of the
// focus itself: "7 selected, Zahl 2 text, 7 selected", and "Text unselected" for the field left.
// The focus event tells all of it, so the field's line control, whose signals become those
// selection events, stays silent while the field handles a change of focus. A Qt without that
// line control gets the field's plain behaviour.
class QuietFocusChange : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
            return false;
        }
        auto* edit = static_cast<Edit*>(watched);
        QObject* control = lineControl(*edit);
        if (control == nullptr) {
            return false;
        }
        const QSignalBlocker quiet(control);
        edit->event(event);
        return true;
    }

  private:
    static QObject* lineControl(const Edit& edit) {
        for (QObject* child : edit.children()) {
            if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) {
                return child;
            }
        }
        return nullptr;
    }
};

} // namespace

void installEditAccessibility() {
    QAccessible::installFactory(editAccessibility);
}

void keepFocusChangeQuiet(Edit* edit) {
    edit->installEventFilter(new QuietFocusChange(edit));
}

void describeCommandKeys(const QList<QWidget*>& fields, const QList<QAbstractButton*>& commands) {
    QStringList keys;
    for (const QAbstractButton* command : commands) {
        keys << command->accessibleDescription() + QLatin1Char(' ') + command->accessibleName();
    }
    const QString description = keys.join(QStringLiteral(", "));
    for (QWidget* field : fields) {
        field->setAccessibleDescription(description);
    }
}
