// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include <QEvent>
#include <QKeyEvent>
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
    setPictureSize(pictureSize);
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
    if (icon().isNull()) {
        drawPicture();
    }
}

void SpeedButton::drawPicture() {
    setIcon(picture(*this));
}

void SpeedButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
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
