// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program that holds the clipboard, or the X selection, answers at all. Qt's X11
// clipboard waits five seconds for each of the three questions a paste asks its owner, and the
// window stands still meanwhile; an owner that hangs froze it for 15 s. Qt has no public way to
// wait less, so the owner is asked first, on a connection of our own, for at most a second.
#pragma once

#include <QClipboard>

// How long an owner has to answer.
inline constexpr int ownerAnswerMs = 1000;

// False only on X11, when another program owns the clipboard or selection and leaves the
// question for its formats unanswered for ownerAnswerMs; true where nothing can be asked.
bool ownerAnswers(QClipboard::Mode mode);
