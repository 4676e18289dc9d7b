#include "SpeedButton.h"

#include "ButtonPictures.h"

SpeedButton::SpeedButton(const QIcon& picture, const QString& name, Qt::Key key,
                         const QString& keyName, QWidget* parent)
    : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(picture);
    setIconSize(QSize(buttonPictureSize, buttonPictureSize));
    // The picture is all a sighted user gets; the name is what everyone else gets.
    setAccessibleName(name);
    // Ctrl keeps the shortcut apart from typing in the fields; the keypad's key with Ctrl
    // matches it as well.
    setShortcut(QKeySequence(Qt::CTRL | key));
    const QString keys = QStringLiteral("Strg+") + keyName;
    setToolTip(QStringLiteral("%1 (%2)").arg(name, keys));
    // Qt's button interface reports only mnemonics as its accelerator, so the shortcut is
    // spoken as the description.
    setAccessibleDescription(keys);
}
