// A picture-only push button that never takes the keyboard focus, so a click leaves the focus
// where the user was typing. Its Ctrl shortcut is therefore the keyboard's only way to it.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QToolButton>

class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    // keyName is the key as the tooltip spells it after "Strg+".
    SpeedButton(const QIcon& picture, const QString& name, Qt::Key key, const QString& keyName,
                QWidget* parent = nullptr);
};
