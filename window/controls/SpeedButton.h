// SPDX-License-Identifier: GPL-3.0-or-later
// A picture-only push button that never takes the keyboard focus, so a click leaves the focus
// where the user was typing. Its Ctrl shortcut is therefore the keyboard's only way to it.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QToolButton>

#include <functional>

class QEvent;

class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    // The picture for the button as its style paints it, which draws itself at whatever size
    // is asked.
    using Picture = std::function<QIcon(const QToolButton& button)>;

    // keyName is the key as the tooltip spells it after "Strg+".
    SpeedButton(Picture picture, int pictureSize, const QString& name, Qt::Key key,
                const QString& keyName, QWidget* parent = nullptr);

    void setPictureSize(int size);

  protected:
    // A new palette or style, a dark theme for instance, gets a picture drawn for its button
    // face.
    void changeEvent(QEvent* event) override;
    // The Ctrl key runs the command at once, as quickly as Return, instead of after the
    // platform's animated click of a tenth of a second.
    bool event(QEvent* event) override;

  private:
    void drawPicture();

    Picture picture;
};
