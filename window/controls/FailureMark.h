// SPDX-License-Identifier: GPL-3.0-or-later
// A field as a failed check found it: a red frame, and the check's reason as its tooltip; and
// the reason of a refused input in the tooltip while no check's reason stands. Each reason holds
// its own fact: a refusal while the field is marked leaves the check's reason standing, since
// the text it names is still there.
#pragma once

#include <QString>

#include <optional>

class QPainter;
class QWidget;

class FailureMark {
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

    // The red frame of a marked field, over the field's own.
    void paint(QPainter& painter) const;

  private:
    // The tooltip for the reasons that stand: the check's before a refusal's, else the field's
    // own.
    void showReasons();

    QWidget& field;
    QString checkFailure;
    QString refusalReason;
    // The tooltip the window gave the field while a reason stands in its place.
    std::optional<QString> ownToolTip;
};
