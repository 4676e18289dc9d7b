// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's outer size, frame included, at a given size once the window system has told
// how wide the frame is, and keeps the window from being made smaller than a given smallest
// size. Without a window manager there is no frame, and the window itself gets the size.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QEvent;
class QWidget;

class OuterSize : public QObject {
    Q_OBJECT

  public:
    OuterSize(QWidget* target, QSize size);

    // A new outer size, for instance after the font changed, also the smallest; applied at once.
    void setOuter(QSize size);
    // A new outer size, and a smaller one the user may make the window.
    void setOuter(QSize smallest, QSize size);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();

    QWidget* window;
    QSize outer;
    QSize smallest;
    QMargins frame;
    bool fitted = false;
};
