// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's outer size, frame included, at a given size once the window system has told
// how wide the frame is, and keeps the window from being made any smaller. Without a window
// manager there is no frame, and the window itself gets the size.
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

    // A new outer size, for instance after the font changed; applied at once.
    void setOuter(QSize size);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();

    QWidget* window;
    QSize outer;
    QMargins frame;
    bool fitted = false;
};
