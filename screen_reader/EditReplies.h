// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of its edits over the AT-SPI bus: taken or refused, as the
// control answered. Qt's bridge answers every edit as taken.
#pragma once

// From the moment Qt's bridge is on the accessibility bus: the edits of the controls that answer
// (AnsweredEdit) get their answer, and an edit of a read-only control is refused; everything else
// is the bridge's as before.
void answerEditsOnTheBus();
