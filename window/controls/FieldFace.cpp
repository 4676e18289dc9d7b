// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldFace.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// What shows behind the field: the background of the nearest widget below it that paints one.
QColor background(const QWidget& field) {
    for (const QWidget* under = field.parentWidget(); under != nullptr;
         under = under->parentWidget()) {
        // A window ends the walk even without autoFillBackground(), so the return after the loop
        // is reached only by a field that has no parent.
        if (under->isWindow() || under->autoFillBackground()) {
            return under->palette().color(under->backgroundRole());
        }
    }
    return field.palette().color(QPalette::Window);
}

} // namespace

// Draws the style's line edit panel off screen, once without and once with focus, and gathers the
// distinct colours of a ring of its pixels. depth and width count in logical pixels; nothing on
// the screen is touched.
FieldFace paintedField(const QLineEdit& field, int depth, int width) {
    FieldFace face;
    face.outside.append(background(field));
    face.text = field.palette().color(QPalette::Text);

    // As QLineEdit paints its panel, at the field's own device pixels.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    const qreal ratio = field.devicePixelRatioF();
    // initFrom() sets State_HasFocus when the field has the focus, so it is taken out here;
    // otherwise both passes would paint the focused look.
    const QStyle::State unfocused = option.state & ~QStyle::State_HasFocus;
    // Shared by both passes, so a colour found in both looks enters inside once.
    QSet<QRgb> seen;
    for (const QStyle::State state : {unfocused, unfocused | QStyle::State_HasFocus}) {
        option.state = state;
        // The image is sized in device pixels, while its ratio lets the style draw in logical
        // ones: 100 wide at a ratio of 1.5 gives 150 pixels.
        QImage image(field.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // Pixels the style leaves bare or covers only partly show the background, as they would in
        // the window.
        image.fill(face.outside.front());
        {
            QPainter painter(&image);
            field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
        }
        // The ring of device pixels from depth to depth + width logical pixels in.
        const int from = int(depth * ratio);
        // Rounded up, and from rounded down, so that device pixels partly in the ring count too:
        // depth 1 and width 1 at a ratio of 1.5 give from 1 and to 3, the pixels 1 and 2 in.
        const int to = int(std::ceil((depth + width) * ratio));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The distance to the nearest edge, 0 for the outermost pixels, which makes the
                // ring run round all four sides.
                const int in = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
                if (in < from || in >= to) {
                    continue;
                }
                const QRgb colour = image.pixel(x, y);
                if (!seen.contains(colour)) {
                    seen.insert(colour);
                    face.inside.append(QColor(colour));
                }
            }
        }
    }
    return face;
}
