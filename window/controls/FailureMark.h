// SPDX-License-Identifier: GPL-3.0-or-later
// A field as a failed check found it: a red frame, and the check's reason as its tooltip; and
// the reason of a refused input in the tooltip while no check's reason stands. Each reason holds
// its own fact: a refusal while the field is marked leaves the check's reason standing, since
// the text it names is still there.
#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

class QEvent;
class QPainter;
class QStyle;
class QWidget;

// A QObject only to watch the painting of the field's parent, where the outer edge goes.
class FailureMark : public QObject {
  public:
    explicit FailureMark(QWidget& field);

    // The red frame and the reason, until clear().
    void mark(const QString& reason);
    // The mark and any refusal's reason go.
    void clear();
    bool isMarked() const { return !checkFailure.isEmpty(); }
    // The check's reason while the field is marked, else nothing.
    QString reason() const { return checkFailure; }

    // The refusal's reason, shown at once: whoever pastes is looking at the field, not hovering
    // over it.
    void showRefusal(const QString& reason);

    // The red frame of a marked field, over the field's own outer pixels; where red stands out
    // too little from the colours it is painted beside (a dark scheme's window or field), with
    // an edge on that side in a colour that stands out from them all: inside, over the field's
    // pixels next to the red, and outside, on the window just beside the field, so that the
    // frame takes no more of the field than it did and its text never touches an edge.
    void paint(QPainter& painter) const;

  protected:
    // The outer edge, painted with the field's parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Edges {
        bool outside = false;
        bool inside = false;
        QColor colour;
    };
    // What the field's look was read for, so that it is read again only when it changes.
    struct Look {
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };
    Edges edgesFor() const;
    // The parent's pixels that the outer edge takes, repainted.
    void updateOutside() const;

    // The tooltip for the reasons that stand: the check's before a refusal's, else the field's
    // own.
    void showReasons();

    QWidget& field;
    QString checkFailure;
    QString refusalReason;
    // The tooltip the window gave the field while a reason stands in its place.
    std::optional<QString> ownToolTip;
    mutable Look edgesLook;
    mutable Edges edges;
};
