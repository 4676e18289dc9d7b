// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedButton.h"

#include <QEvent>
#include <QShortcutEvent>
#include <QTimer>

#include <utility>

namespace {

constexpr int pressShownMs = 100;

} // namespace

SpeedButton::SpeedButton(Picture picture, int pictureSize, const QString& name, Qt::Key key,
                         const QString& keyName, QWidget* parent)
    : QToolButton(parent), picture(std::move(picture)) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setPictureSize(pictureSize);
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

bool SpeedButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->key() == shortcut()) {
        click();
        // The press still shows for as long as an animated click would show it.
        setDown(true);
        QTimer::singleShot(pressShownMs, this, [this] { setDown(false); });
        return true;
    }
    return QToolButton::event(event);
}
