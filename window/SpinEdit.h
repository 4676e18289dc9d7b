// The base field: a spin box that reports only values within its bounds, beeps on characters it
// cannot take and repeats a held arrow after 400 ms, then every 100 ms.
#pragma once

#include <QSpinBox>

class QKeyEvent;

class SpinEdit : public QSpinBox {
    Q_OBJECT

  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    static constexpr int repeatDelayMs = 400;
    static constexpr int repeatIntervalMs = 100;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
