// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditAccessibility.h"

#include "AnsweredEdit.h"
#include "LineEditText.h"

#include "Edit.h"
#include "Wortlaut.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

class EditAccessibility : public QAccessibleWidget, public LineEditText, public AnsweredEdit {
  public:
    explicit EditAccessibility(Edit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Both bases have a text(): the widget's named texts and the text interface's ranges.
    using LineEditText::text;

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
            return spoken().gesprochen;
        }
        // Only what the field's description says, never its tooltip in its place: the result's
        // tooltip lists every other base, a message's repeats the message.
        if (kind == QAccessible::Description) {
            const QString described = edit()->accessibleDescription();
            // A result heard digit by digit tells its number of digits itself; its base is what
            // the words must add, and a shorter focus is heard sooner.
            if (edit()->isReadOnly() && !described.isEmpty() && digitsOneByOne()) {
                return basisName(spokenBase(*edit()));
            }
            return described;
        }
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !edit()->isReadOnly()) {
            takeEdit(0, characterCount(), text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    // Editable text: through the field's own editing, which refuses what would pass its length
    // limit as it refuses a user's typing, and edits no read-only field.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        takeEdit(startOffset, endOffset, text);
    }

    QString copiedText(int startOffset, int endOffset) const override {
        return shownText(startOffset, endOffset);
    }

    bool takeEdit(int startOffset, int endOffset, const QString& text) override {
        // Offsets in the spoken words, each end at the shown place between characters.
        const int start = shownAt(startOffset);
        return edit()->takeText(start, std::max(0, shownAt(endOffset) - start), text);
    }

  protected:
    QLineEdit* line() const override { return edit(); }

    MemoZeile spoken() const override {
        if (!digitsOneByOne()) {
            return LineEditText::spoken();
        }
        return ZeilenBau().ziffernEinzeln(edit()->text()).zeile();
    }

    bool digitsOneByOne() const {
        const int base = spokenBase(*edit());
        return base != 0 && einzelnGesprochen(base);
    }

  private:
    Edit* edit() const { return static_cast<Edit*>(widget()); }
};

QAccessibleInterface* editAccessibility(const QString& /*className*/, QObject* object) {
    auto* edit = qobject_cast<Edit*>(object);
    return edit != nullptr ? new EditAccessibility(edit) : nullptr;
}

// Tab into a field selects its text, leaving it drops the selection. A screen reader hears of
// both as selection changes, apart from the focus, and reads them besides what it reads of the
// focus itself: "7 selected, Zahl 2 text, 7 selected", and "Text unselected" for the field left.
// The focus event tells all of it, so the field's line control, whose signals become those
// selection events, stays silent while the field handles a change of focus. Qt 6.4 offers no
// public way to that line control, so it is found by its private class name; should a Qt lack
// it, the field behaves as Qt's own does, and the keyboard access tests fail, saying why.
QObject* lineControl(const Edit& edit) {
    for (QObject* child : edit.children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) {
            return child;
        }
    }
    return nullptr;
}

class QuietFocusChange : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) {
            return false;
        }
        // A field that loses the focus while it is taken apart is no Edit any more.
        auto* edit = qobject_cast<Edit*>(watched);
        QObject* control = edit != nullptr ? lineControl(*edit) : nullptr;
        if (control == nullptr) {
            return false;
        }
        const QSignalBlocker quiet(control);
        edit->event(event);
        return true;
    }
};

} // namespace

void installEditAccessibility() {
    QAccessible::installFactory(editAccessibility);
}

void keepFocusChangeQuiet(Edit* edit) {
    edit->installEventFilter(new QuietFocusChange(edit));
    // A field whose caret never moved, the empty result field, reports a caret move the first
    // time it takes the focus, just before the focus itself; a screen reader then takes the
    // focus for old news and names nothing. The caret is reported once here, before the window
    // is shown.
    // A selection came with a caret move, and moving the caret would drop it.
    if (!edit->hasSelectedText()) {
        edit->setCursorPosition(edit->cursorPosition());
    }
}

bool focusChangeCanBeQuiet(const Edit& edit) {
    return lineControl(edit) != nullptr;
}

namespace {

const char* const spokenBaseProperty = "spokenBase";

} // namespace

void setSpokenBase(Edit* field, int base) {
    field->setProperty(spokenBaseProperty, base);
}

int spokenBase(const Edit& field) {
    return field.property(spokenBaseProperty).toInt();
}

void describeBaseInForce(const QList<Edit*>& fields, const QSpinBox* base) {
    auto describe = [fields](int value) {
        for (Edit* field : fields) {
            field->setAccessibleDescription(basisName(value));
            setSpokenBase(field, value);
        }
    };
    describe(base->value());
    QObject::connect(base, &QSpinBox::valueChanged, fields.front(), describe);
}
