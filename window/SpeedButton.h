// A picture-only push button that never takes the keyboard focus, so a click leaves the focus
// where the user was typing.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    SpeedButton(const QIcon& picture, const QString& name, QWidget* parent = nullptr);
};
