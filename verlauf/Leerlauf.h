// SPDX-License-Identifier: GPL-3.0-or-later
// Work done while the window is idle, one piece each time the event loop comes round, so that a
// key typed meanwhile waits for one piece at most and is handled before the rest.
#pragma once

#include <QObject>

#include <deque>
#include <functional>

class QTimer;

class Leerlauf : public QObject {
    Q_OBJECT

  public:
    // weiter: whether the pieces still serve, checked before each one (a window closed since).
    Leerlauf(QObject* parent, std::function<bool()> weiter);

    // These pieces in this order, in place of any not done yet.
    void planen(std::deque<std::function<void()>> stuecke);
    void abbrechen();

  signals:
    // A piece is done; the next waits for the window to be idle again.
    void erledigt();

  private:
    void naechstes();

    std::function<bool()> weiter;
    std::deque<std::function<void()>> offen;
    QTimer* zeit;
};
