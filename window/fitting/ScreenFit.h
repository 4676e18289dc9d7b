// SPDX-License-Identifier: GPL-3.0-or-later
// Fits the window's designed area to its screen: the factor that the desktop's font asks for,
// reduced where the window, frame included, would not fit the screen's available area, and the
// window's font made smaller with it, so that twenty digits still fit into a field. Worked out
// once and then set, so that the smaller font does not start another round; worked out again when
// the desktop's font, the window's screen or that screen's room changes.
#pragma once

#include <QFont>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

// The largest factor up to wanted at which the designed outer size fits into the room; never
// below the smallest factor the layout allows.
qreal fittingFactor(qreal wanted, QSize room);

// Where a window of the outer size stands: at wanted where it fits into the room there, else
// moved just as far as it takes to fit (to the room's top left if it is larger than the room).
QPoint fittingPosition(QPoint wanted, QSize outer, QRect room);

// The font itself where its layout factor is at most the factor, else the same font made smaller
// until it is.
QFont fittingFont(const QFont& font, qreal factor);

class ScreenFit : public QObject {
    Q_OBJECT

  public:
    // scale puts the window's contents at the factor and moves the window where all of it
    // shows; the fit calls it after setting the font.
    using Scale = std::function<void(qreal factor)>;

    // Fits the window at once.
    ScreenFit(QWidget* window, Scale scale);

    void fit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followScreen();
    QFont askedFont() const;
    void setWindowFont(const std::optional<QFont>& smaller);

    QWidget* window;
    Scale scale;
    // A font that someone set on the window wins over the desktop's, as it does in Qt.
    std::optional<QFont> othersFont;
    // The smaller font this fit set, if it set one.
    std::optional<QFont> ownFont;
    bool settingFont = false;
    bool followsScreen = false;
    QMetaObject::Connection roomConnection;
};
