// SPDX-License-Identifier: GPL-3.0-or-later
// A line edit whose text the calculator reads and writes as 8-bit strings, that refuses whole
// what would make it longer than its limit, that shows the reason of a failed check, and that
// shows arrows at its edges where a text wider than it goes on. Each of these is a part of its
// own (writeText of WrittenText.h, LengthRule, FailureMark, ArrowMargins); the field hands its
// events to them.
#pragma once

#include "ArrowMargins.h"
#include "EightBit.h"
#include "FailureMark.h"
#include "LengthRule.h"
#include "OverflowSigns.h"

#include <QLineEdit>
#include <QString>

#include <string>

class QContextMenuEvent;
class QDropEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

class Edit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool marked READ isMarked)

  public:
    explicit Edit(QWidget* parent = nullptr);

    std::string text8() const { return toEightBit(text()); }
    // A text that differs is written with nothing selected, and the mark and reason given for
    // the text before go with it; an equal text is not written at all, so the field's undo
    // history and caret stay as they were. In an editable field the caret goes to the end,
    // where typing goes on; a read-only field shows its text from the first character, caret
    // there.
    void setText8(const std::string& bytes);

    // Every edit of a user, a screen reader's included, comes through here: the characters from
    // position on, length of them, give way to text, as one step that can be undone. What would
    // make the field longer than its maximum length is refused whole, with a beep and its
    // reason, and the field keeps its text. Returns whether the text was taken.
    bool takeText(int position, int length, const QString& text) {
        return lengthRule.take(position, length, text);
    }

    // The field as the failed check found it: a red frame, and the reason as its tooltip, until
    // clearMark(). A refusal while it is marked leaves the check's reason standing: the text it
    // names is still there.
    void mark(const QString& reason) { failure.mark(reason); }
    // The mark and any refusal's reason go.
    void clearMark() { failure.clear(); }
    bool isMarked() const { return failure.isMarked(); }
    // The check's reason while the field is marked, else nothing.
    QString markReason() const { return failure.reason(); }

    // What of a text wider than the field lay beyond its edges when it was last drawn, each side
    // then showing an arrow.
    HiddenText hiddenText() const { return arrows.hidden(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Where the line edit draws its text, margins included.
    QRect textArea() const;

    FailureMark failure;
    LengthRule lengthRule;
    ArrowMargins arrows;
};
