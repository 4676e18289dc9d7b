// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include "ButtonPictures.h"
#include "SpeedButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

qreal layoutFactor(const QFont& font) {
    const QFontMetrics metrics(font);
    // Whole pixels, rounded up: a digit of 13.4 pixels counted as 13 would cost the last of 20.
    const QFontMetricsF exact(font);
    int digitWidth = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        digitWidth = std::max(digitWidth, int(std::ceil(exact.horizontalAdvance(QChar(digit)))));
    }
    const qreal byHeight = qreal(metrics.height()) / designTextHeight;
    const qreal byDigits = qreal(digitWidth) / designDigitWidth;
    return std::clamp(std::max(byHeight, byDigits), smallestFactor, largestFactor);
}

int scaled(int pixels, qreal factor) {
    return int(std::lround(pixels * factor));
}

QSize scaled(QSize size, qreal factor) {
    return {scaled(size.width(), factor), scaled(size.height(), factor)};
}

QRect scaled(QRect rect, qreal factor) {
    return {scaled(rect.left(), factor), scaled(rect.top(), factor), scaled(rect.width(), factor),
            scaled(rect.height(), factor)};
}

void placeControls(QWidget* form, const QList<Platz>& plaetze, bool widenFields, qreal factor) {
    const int extra = widenFields ? std::max(0, form->width() - form->minimumWidth()) : 0;
    const int picture = scaled(buttonPictureSize, factor);
    QList<std::pair<QLabel*, QRect>> captions; // after their buddies, whose place they need
    for (const Platz& platz : plaetze) {
        const QRect rect =
            scaled(platz.entwurf, factor).adjusted(0, 0, platz.waechst ? extra : 0, 0);
        if (auto* label = qobject_cast<QLabel*>(platz.control); label && label->buddy()) {
            captions.append({label, rect});
            continue;
        }
        platz.control->setGeometry(rect);
        if (auto* button = qobject_cast<SpeedButton*>(platz.control)) {
            button->setPictureSize(picture);
        }
    }
    // Wider than designed only when the font's caption needs it, so it is never cut; such a
    // caption starts further left rather than running into its buddy.
    for (const auto& [label, rect] : captions) {
        const int gap = std::max(4, scaled(4, factor));
        const int width = std::max(rect.width(), label->sizeHint().width());
        const int left =
            std::max(0, std::min(rect.left(), label->buddy()->geometry().left() - gap - width));
        label->setGeometry(left, rect.top(), width,
                           std::max(rect.height(), label->sizeHint().height()));
    }
}
