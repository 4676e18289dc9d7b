// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonFace.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSet>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

namespace {

// Room for the style's frame around the picture, so that what is read under it is face only.
constexpr int frameRoom = 4;

} // namespace

ButtonFace paintedFace(const QToolButton& button) {
    const QSize picture = button.iconSize();
    const QSize size(std::max(button.width(), picture.width() + 2 * frameRoom),
                     std::max(button.height(), picture.height() + 2 * frameRoom));
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.subControls = QStyle::SC_ToolButton;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.iconSize = picture;
    const QRect under(
        QPoint((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2),
        picture);
    const QStyle::State raised =
        (option.state & ~(QStyle::State_Sunken | QStyle::State_MouseOver)) | QStyle::State_Raised;
    QSet<QRgb> seen;
    ButtonFace face;
    // Held down too: a click or a command's key shows the press for a tenth of a second, and a
    // sign that fades into the pressed face then (Fusion's light one, at 2.89:1) tells the click
    // less than the raised face does.
    const QStyle::State pressed = (raised & ~QStyle::State_Raised) | QStyle::State_Sunken;
    for (const QStyle::State state :
         {raised, raised | QStyle::State_MouseOver, pressed | QStyle::State_MouseOver}) {
        option.state = state;
        // The style draws the press where the button part is the one held.
        option.activeSubControls =
            (state & QStyle::State_Sunken) ? QStyle::SC_ToolButton : QStyle::SC_None;
        QImage image(size, QImage::Format_RGB32);
        image.fill(button.palette().color(QPalette::Button));
        {
            QPainter painter(&image);
            button.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        }
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                const QRgb colour = image.pixel(x, y);
                if (!seen.contains(colour)) {
                    seen.insert(colour);
                    face.colours.append(QColor(colour));
                }
            }
        }
    }
    face.text = button.palette().color(QPalette::ButtonText);
    return face;
}
