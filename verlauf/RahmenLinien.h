// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's lines painted again where the screen's scale is fractional (1.5): a text placed at an
// odd pixel of its window then starts half a device pixel into one, and the clip, rounded to
// whole pixels, leaves out the style's one-pixel line on that side, while its children, rounded
// the other way, paint over the line on the opposite one.
#pragma once

class QRect;
class QStyleOptionFrame;
class QWidget;

// The style's lines, each in its own colour, over all of the frame's width on its side, which
// holds a whole device pixel wherever the edge falls and the children leave free. Nothing at a
// whole scale, where the style's own lines stand on whole pixels.
void rahmenNachziehen(QWidget* rahmen, const QStyleOptionFrame& option, const QRect& innen);
