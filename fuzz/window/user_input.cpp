// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_input.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

void pressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

void pressMenuKey(QWidget* focus) {
    const QPoint inside = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, focus->mapToGlobal(inside));
    QApplication::sendEvent(focus, &event);
    QApplication::processEvents();
}

void typeCharacter(QWindow* window, const QString& character) {
    // Qt's key codes of letters, digits and signs are their upper-case codes; every other
    // character comes with no key code of its own, as from an on-screen keyboard.
    const char16_t first = character.isEmpty() ? 0 : character.front().unicode();
    const bool hasKey = character.size() == 1 && first > u' ' && first < 0x7f;
    const auto key =
        hasKey ? static_cast<Qt::Key>(QChar(first).toUpper().unicode()) : Qt::Key_unknown;
    pressKey(window, key, Qt::NoModifier, character);
}

void paste(QWindow* window, const QString& text, bool shiftInsert) {
    QGuiApplication::clipboard()->setText(text);
    if (shiftInsert) {
        pressKey(window, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        pressKey(window, Qt::Key_V, Qt::ControlModifier);
    }
}

void drop(QWidget* field, int x, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(std::clamp(x, 0, std::max(0, field->width() - 1)), field->height() / 2);
    // Qt hands a drop only to the widget that took the drag when it entered.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    if (!enter.isAccepted()) {
        return;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
}

void commit(QWidget* focus, const QString& text, int replaceFrom, int replaceLength) {
    // An input method serves only a control that asks for one, as Qt's input context checks.
    if (!focus->testAttribute(Qt::WA_InputMethodEnabled) ||
        !focus->inputMethodQuery(Qt::ImEnabled).toBool()) {
        return;
    }
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(focus, &event);
    QApplication::processEvents();
}

bool screenReaderEdit(QWidget* control, ScreenReaderEdit kind, int start, int end,
                      const QString& text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible == nullptr) {
        return false;
    }
    if (kind == ScreenReaderEdit::setValue) {
        accessible->setText(QAccessible::Value, text);
        QApplication::processEvents();
        return true;
    }
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    if (editable == nullptr) {
        return false;
    }
    switch (kind) {
    case ScreenReaderEdit::insert:
        editable->insertText(start, text);
        break;
    case ScreenReaderEdit::remove:
        editable->deleteText(start, end);
        break;
    case ScreenReaderEdit::replace:
    case ScreenReaderEdit::setValue:
        editable->replaceText(start, end, text);
        break;
    }
    QApplication::processEvents();
    return true;
}

void click(QWindow* window, QWidget* widget, int x) {
    const QPoint inWidget(std::clamp(x, 0, std::max(0, widget->width() - 1)), widget->height() / 2);
    const QPoint inWindow = widget->mapTo(widget->window(), inWidget);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    QApplication::processEvents();
}
