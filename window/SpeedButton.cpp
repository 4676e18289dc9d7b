#include "SpeedButton.h"

#include "ButtonPictures.h"

SpeedButton::SpeedButton(const QIcon& picture, const QString& name, QWidget* parent)
    : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(picture);
    setIconSize(QSize(buttonPictureSize, buttonPictureSize));
    // The picture is all a sighted user gets; the name is what everyone else gets.
    setToolTip(name);
    setAccessibleName(name);
}
