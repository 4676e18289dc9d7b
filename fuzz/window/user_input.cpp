// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_input.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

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

// A modal box (F1's list of keys) closes by its Escape, so that the window takes keys again.
bool closeBoxes() {
    for (int tries = 0; tries < 3; ++tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return true;
        }
        QTest::keyClick(modal, Qt::Key_Escape);
        QApplication::processEvents();
    }
    return QApplication::activeModalWidget() == nullptr;
}

namespace {

// Acts on a menu or box once its own loop shows it; tries again for a while, since a loop may
// start after the timer that waits for it.
void once(QObject* context, const std::function<QWidget*()>& find,
          const std::function<void(QWidget*)>& act, int tries = 50) {
    QTimer::singleShot(tries == 50 ? 0 : 1, context, [context, find, act, tries] {
        if (QWidget* shown = find()) {
            act(shown);
        } else if (tries > 0) {
            once(context, find, act, tries - 1);
        }
    });
}

} // namespace

// A context menu by the menu key: the fields' own menus stay open while the window goes on, the
// others run their own loop, so the entry is chosen from within, by Down and Return; the
// Verlauf's "Verlauf leeren" asks its question in a loop of its own, answered by a click.
void chooseFromMenu(QWidget* focus, int entry, bool yes) {
    once(focus->window(), QApplication::activePopupWidget, [entry](QWidget* menu) {
        for (int i = 0; i <= entry; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    once(focus->window(), QApplication::activeModalWidget, [yes](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if ((box->buttonRole(button) == QMessageBox::AcceptRole) == yes) {
                button->click();
                return;
            }
        }
    });
    pressMenuKey(focus);
}
