// Keeps a window's outer size, frame included, at a given size once the window system has told
// how wide the frame is. Without a window manager there is no frame, and nothing changes.
#pragma once

#include <QObject>
#include <QSize>

class QEvent;
class QWidget;

class OuterSize : public QObject {
    Q_OBJECT

  public:
    OuterSize(QWidget* window, QSize outer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window;
    QSize outer;
    bool fitted = false;
};
