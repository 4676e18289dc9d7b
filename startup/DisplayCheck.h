// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window can be opened at all, asked before Qt is, so that a missing display gets one
// clear line instead of Qt's abort.
#pragma once

#include "CommandLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

inline constexpr int exitNoDisplay = 2;

// Whether one of the platforms Qt would try can open a window here. When none can, it says why in
// one line.
bool displayUsable(const DisplayChoice& choice);

// While the application object connects to the display, Qt's warnings are held back: if it
// fails, the first of them is the reason in our one line and the program ends with exitNoDisplay;
// if it succeeds, release() lets them all go out as usual.
class HeldStartupMessages {
  public:
    HeldStartupMessages();
    ~HeldStartupMessages();
    HeldStartupMessages(const HeldStartupMessages&) = delete;
    HeldStartupMessages& operator=(const HeldStartupMessages&) = delete;

    void release();

  private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QList<Message> held_;
    static QList<Message>* holding; // held_ of the object that holds, while it does
};
