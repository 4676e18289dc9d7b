// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "Refusal.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Changes only the arrow repeat timing and leaves the look to the application's style.
class RepeatTimingStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_SpinBox_ClickAutoRepeatThreshold:
            return SpinEdit::repeatDelayMs;
        case SH_SpinBox_ClickAutoRepeatRate:
            return SpinEdit::repeatIntervalMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// The text as it would be with the typed text in place of the selection, or at the caret.
QString withTyped(const QLineEdit& edit, const QString& typed) {
    QString text = edit.text();
    if (edit.hasSelectedText()) {
        return text.replace(edit.selectionStart(), edit.selectedText().size(), typed);
    }
    return text.insert(edit.cursorPosition(), typed);
}

bool isSignOrSeparator(QChar c) {
    return c == u'+' || c == u'-' || c == u',' || c == u'.';
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    // QSpinBox keeps value() within its bounds even while the text is out of range or
    // incomplete, so what it reports can always be used as a base.
    auto* style = new RepeatTimingStyle;
    style->setParent(this);
    setStyle(style);
    // A wheel turn over the field neither takes the focus nor, without it, changes the base.
    setFocusPolicy(Qt::StrongFocus);
}

void SpinEdit::showBase(int base) {
    const QString left = lineEdit()->text();
    // setValue writes the value's text, also when the value is the same: an unfinished "1" or
    // an emptied field shows the base again.
    setValue(base);
    if (lineEdit()->text() != left) {
        emit basePutBack(value());
    }
}

QValidator::State SpinEdit::validate(QString& text, int& position) const {
    const QValidator::State state = QSpinBox::validate(text, position);
    if (state != QValidator::Invalid) {
        return state;
    }
    // Digits past 10 stay refused; with a sign or separator in it the text is no base anyway.
    const bool hasSign = std::any_of(text.cbegin(), text.cend(), isSignOrSeparator);
    const bool onlyTyped = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return isSignOrSeparator(c) || (c >= u'0' && c <= u'9');
    });
    return hasSign && onlyTyped ? QValidator::Intermediate : QValidator::Invalid;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Return repeats the window's last command, which puts the text back itself; the spin box
    // would first take the key for its own check.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool isShortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool isCharacter = !isShortcut && typed.size() == 1 && typed.front().isPrint();
    const QString expected = isCharacter ? withTyped(*lineEdit(), typed) : QString();
    QSpinBox::keyPressEvent(event);
    // Whatever the spin box's check refused, a letter, a sign or a digit past 10, left the text
    // unlike what the character would have made of it.
    if (isCharacter && lineEdit()->text() != expected) {
        refuse(this, QStringLiteral("Stellenwert: nur %1 bis %2").arg(minimum()).arg(maximum()));
    }
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}
