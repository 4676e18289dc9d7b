// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

#include <utility>

namespace {

constexpr int pressShownMs = 100;

} // namespace

SpeedButton::SpeedButton(Picture picture, int pictureSize, const QString& name, Qt::Key key,
                         const QString& keyName, QWidget* parent)
    : QToolButton(parent), picture(std::move(picture)), key(key) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The picture is drawn once the button has the size it shows at, before it first shows: a
    // face read off a button of another size is not quite the face shown, and the style kept the
    // painting of that size in its cache for the whole run.
    setIconSize(QSize(pictureSize, pictureSize));
    // The picture is all a sighted user gets; the name is what everyone else gets.
    setAccessibleName(name);
    const QString keys = QStringLiteral("Strg+") + keyName;
    setToolTip(QStringLiteral("%1 (%2)").arg(name, keys));
    // Qt's button interface tells a screen reader of mnemonics and shortcuts only, and the key is
    // neither, so it is spoken as the description.
    setAccessibleDescription(keys);
}

void SpeedButton::setPictureSize(int size) {
    setIconSize(QSize(size, size));
    if (!icon().isNull() && drawnFor != std::pair{this->size(), iconSize()}) {
        drawPicture();
    }
}

void SpeedButton::drawPicture() {
    drawnFor = {size(), iconSize()};
    setIcon(picture(*this));
}

void SpeedButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) &&
        !icon().isNull()) {
        drawPicture();
    }
}

void SpeedButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    if (drawnFor != std::pair{size(), iconSize()}) {
        drawPicture();
    }
}

bool SpeedButton::isOwnKey(const QKeyEvent& event) const {
    // Ctrl keeps the key apart from typing in the fields. Shift may be what the layout takes to
    // reach the sign (the asterisk on a German keyboard, the plus on an American one), and the
    // keypad's sign is the same key.
    const Qt::KeyboardModifiers layout =
        Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    return event.key() == key && (event.modifiers() & ~layout) == Qt::ControlModifier;
}

void SpeedButton::clickByKey() {
    click();
    setDown(true);
    QTimer::singleShot(pressShownMs, this, [this] { setDown(false); });
}
