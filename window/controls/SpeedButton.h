// SPDX-License-Identifier: GPL-3.0-or-later
// A picture-only push button that never takes the keyboard focus, so a click leaves the focus
// where the user was typing. Its Ctrl key is therefore the keyboard's only way to it.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

#include <functional>
#include <utility>

class QEvent;
class QKeyEvent;
class QResizeEvent;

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

    // Whether the key is the button's: its key with Ctrl, from the main keyboard or the keypad,
    // with whatever Shift the layout needs for it. The window asks this of every key that the
    // focused control passes on to it: the key is no shortcut, which Qt would match before a
    // screen reader has been offered the keys typed before it.
    bool isOwnKey(const QKeyEvent& event) const;
    // Runs the command at once, as quickly as Return, instead of after Qt's animated click of a
    // tenth of a second; the press shows as long as such a click would show it.
    void clickByKey();

  protected:
    // A new palette or style, a dark theme for instance, gets a picture drawn for its button
    // face.
    void changeEvent(QEvent* event) override;
    // So does a new size, the first one included: the face is read off the button as it shows.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void drawPicture();

    Picture picture;
    Qt::Key key;
    std::pair<QSize, QSize> drawnFor; // the button's size and its picture's when last drawn
};
