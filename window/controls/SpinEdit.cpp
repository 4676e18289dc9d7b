// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "CheckReason.h"
#include "InputMethodRange.h"
#include "Pasting.h"
#include "Refusal.h"
#include "TypedKey.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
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

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent), failure(*this) {
    // QSpinBox keeps value() within its bounds even while the text is out of range or
    // incomplete, so what it reports can always be used as a base.
    auto* style = new RepeatTimingStyle;
    style->setParent(this);
    setStyle(style);
    // A wheel turn over the field neither takes the focus nor, without it, changes the base.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
    // Digits as every other number in the window has them, whatever the desktop's language:
    // an Arabic or Persian locale would write the base "٨".
    setLocale(QLocale::c());
    // Whatever the text becomes next, typed, stepped or put back, the refusal is past. (The spin
    // box writes its editor with the editor's signals blocked.)
    connect(this, &QSpinBox::textChanged, this, [this] { failure.clear(); });
}

void SpinEdit::refuseInput() {
    refuseFor(baseReason(minimum(), maximum()));
}

void SpinEdit::refuseFor(const QString& reason) {
    refuse(this, reason);
    failure.showRefusal(reason);
}

bool SpinEdit::takeText(int position, int length, const QString& text) {
    QLineEdit* editor = lineEdit();
    if (isReadOnly()) {
        return false;
    }
    const int size = static_cast<int>(editor->text().size());
    position = std::clamp(position, 0, size);
    length = std::clamp(length, 0, size - position);
    QString wanted = editor->text();
    wanted.replace(position, length, text);
    if (!takes(wanted, position + static_cast<int>(text.size()))) {
        refuseInput();
        return false;
    }
    editor->setSelection(position, length);
    editor->insert(text);
    return true;
}

bool SpinEdit::takes(QString text, int caret) const {
    return text.size() <= lineEdit()->maxLength() && validate(text, caret) != QValidator::Invalid;
}

void SpinEdit::pasteFrom(QClipboard::Mode mode) {
    pasteInto(
        *lineEdit(), mode,
        [this](int position, int length, const QString& text) {
            return takeText(position, length, text);
        },
        [this](const QString& reason) { refuseFor(reason); });
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        pastedSelection(
            *lineEdit(), *static_cast<QMouseEvent*>(event),
            [this](int position, int length, const QString& text) {
                return takeText(position, length, text);
            },
            [this](const QString& reason) { refuseFor(reason); })) {
        return true;
    }
    return QSpinBox::eventFilter(watched, event);
}

void SpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own menu of a spin box, with its paste taken through the field's rule.
    QMenu* menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    pasteThrough(menu, lineEdit(), [this] { pasteFrom(QClipboard::Clipboard); });
    menu->addSeparator();
    const StepEnabled steps = stepEnabled();
    QAction* up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
    up->setEnabled(steps.testFlag(StepUpEnabled));
    connect(up, &QAction::triggered, this, [this] { stepBy(1); });
    QAction* down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
    down->setEnabled(steps.testFlag(StepDownEnabled));
    connect(down, &QAction::triggered, this, [this] { stepBy(-1); });
    menu->popup(event->reason() == QContextMenuEvent::Mouse
                    ? event->globalPos()
                    : mapToGlobal(QPoint(width() / 2, height() / 2)));
    event->accept();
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
    // With a sign or separator in it the text is no base, not even "+7", which Qt's own would
    // read as 7 while it is typed; of such texts only what can be typed stands.
    if (std::any_of(text.cbegin(), text.cend(), isSignOrSeparator)) {
        const bool onlyTyped = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return isSignOrSeparator(c) || (c >= u'0' && c <= u'9');
        });
        return onlyTyped ? QValidator::Intermediate : QValidator::Invalid;
    }
    return QSpinBox::validate(text, position);
}

void SpinEdit::fixup(QString& text) const {
    // Qt's own drops a separator and reads 7 from ",7" when the field loses the focus.
    if (std::any_of(text.cbegin(), text.cend(), isSignOrSeparator)) {
        text = textFromValue(value());
        return;
    }
    QSpinBox::fixup(text);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Return and Enter repeat the window's last command, which puts the text back itself; the
    // spin box would first take them for its own check. A key with Alt and a Ctrl key of the
    // keypad are the window's too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        isWindowCharacter(*event)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool isShortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool isCharacter = !isShortcut && typed.size() == 1 && typed.front().isPrint();
    const QString expected = isCharacter ? withTyped(*lineEdit(), typed) : QString();
    const QString before = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    const int selectionStart = lineEdit()->selectionStart();
    const auto selectionLength = static_cast<int>(lineEdit()->selectedText().size());
    QSpinBox::keyPressEvent(event);
    // Whatever the spin box's check refused, a letter, a sign or a digit past 10, left the text
    // unlike what the character would have made of it. Refused is refused whole: where the spin
    // box made something else of the text (after an input method's text it did not take, "0"
    // typed over a selected "8" gave "08"), the text is put back as it was.
    if (isCharacter && lineEdit()->text() != expected) {
        if (lineEdit()->text() != before) {
            lineEdit()->setText(before);
            if (selectionLength > 0) {
                lineEdit()->setSelection(
                    selectionStart == cursor ? selectionStart + selectionLength : selectionStart,
                    selectionStart == cursor ? -selectionLength : selectionLength);
            } else {
                lineEdit()->setCursorPosition(cursor);
            }
        }
        refuseInput();
    }
}

bool SpinEdit::event(QEvent* event) {
    // The spin box hands an input method's text straight to its line edit.
    if (event->type() == QEvent::InputMethod) {
        auto* composition = static_cast<QInputMethodEvent*>(event);
        if (changesText(*composition) && !isReadOnly()) {
            const InputMethodRange range = inputMethodRange(*lineEdit(), *composition);
            if (!takes(textAfter(*lineEdit(), *composition, range),
                       range.from + static_cast<int>(composition->commitString().size()))) {
                // Refused as a typed key is; the composition ends without its text.
                QInputMethodEvent ended;
                QSpinBox::event(&ended);
                refuseInput();
                event->accept();
                return true;
            }
            QInputMethodEvent within(composition->preeditString(), composition->attributes());
            commitWithinText(within, *composition, range);
            const bool handled = QSpinBox::event(&within);
            event->setAccepted(within.isAccepted());
            return handled;
        }
    }
    return QSpinBox::event(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        // What the spin box's own does but putting the text back: the editor hears of it, so
        // that its caret stops blinking.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
        return;
    }
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}
