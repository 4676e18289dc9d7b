// SPDX-License-Identifier: GPL-3.0-or-later
// A field's maximum length, held at every way a text comes in: typing, a paste by key, menu or
// middle button, a drop, an input method and a screen reader's edit. Qt's line edit holds it for
// typing only and cuts the rest to fit; here what would make the field longer than its maximum
// is refused whole, with a beep and its reason, and the field keeps its text.
#pragma once

#include <QClipboard>
#include <QString>

#include <functional>

class QDragLeaveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

class LengthRule {
  public:
    // refused hears the reason of each refusal, after its beep.
    LengthRule(QLineEdit& field, std::function<void(const QString& reason)> refused);

    // The characters from position on, length of them, give way to text, as one step that can
    // be undone, if the field has room for it. Returns whether the text was taken.
    bool take(int position, int length, const QString& text);
    // The clipboard's text in place of the selection, or at the caret.
    void paste(QClipboard::Mode mode);

    // Whether the rule dealt with the key, a paste or a character the field has no room for;
    // any other key is the line edit's.
    bool tookKey(const QKeyEvent& event);
    // Whether the rule dealt with the release: the middle button's paste.
    bool tookRelease(const QMouseEvent& event);

    // These hand the event, or what of it the rule lets through, to the line edit's own handler.
    // An input method's text goes in only in the part of its range within the text; one without
    // room ends the composition without its text.
    void inputMethod(QInputMethodEvent& event,
                     const std::function<void(QInputMethodEvent*)>& lineEdit);
    // A dropped text goes in without the blanks and line breaks around it, beside the selection;
    // one without room takes the drop's caret away again.
    void drop(QDropEvent& event, const std::function<void(QDropEvent*)>& lineEdit,
              const std::function<void(QDragLeaveEvent*)>& leave);

  private:
    // Refuses what would pass the limit, naming the field's text and incoming in the reason.
    void refuse(const QString& incoming);
    void refuseFor(const QString& reason);

    QLineEdit& field;
    std::function<void(const QString&)> refused;
};
