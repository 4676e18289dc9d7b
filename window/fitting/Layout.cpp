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

void placeControls(const Steuerelemente& form, qreal factor) {
    const int extra =
        form.widenFields ? std::max(0, form.form->width() - form.form->minimumWidth()) : 0;
    auto widened = [&](QRect design) { return scaled(design, factor).adjusted(0, 0, extra, 0); };
    form.Zahl1Edit->setGeometry(widened(entwurf::Zahl1Edit));
    form.Zahl2Edit->setGeometry(widened(entwurf::Zahl2Edit));
    form.ErgebnisEdit->setGeometry(widened(entwurf::ErgebnisEdit));

    const int picture = scaled(buttonPictureSize, factor);
    for (const auto& [button, design] : form.knoepfe) {
        button->setGeometry(scaled(design, factor));
        button->setPictureSize(picture);
    }

    const QRect base = scaled(entwurf::StellenwertSpinEdit, factor);
    form.StellenwertSpinEdit->setGeometry(base);
    // Wider than designed only when the font's caption needs it, so it is never cut; such a
    // caption starts further left rather than running into the base field.
    const QRect label = scaled(entwurf::Label1, factor);
    const int gap = std::max(4, scaled(4, factor));
    const int labelWidth = std::max(label.width(), form.Label1->sizeHint().width());
    const int labelLeft = std::max(0, std::min(label.left(), base.left() - gap - labelWidth));
    form.Label1->setGeometry(labelLeft, label.top(), labelWidth,
                             std::max(label.height(), form.Label1->sizeHint().height()));
}
