// SPDX-License-Identifier: GPL-3.0-or-later
#include "Leerlauf.h"

#include <QTimer>

#include <utility>

Leerlauf::Leerlauf(QObject* parent, std::function<bool()> weiter)
    : QObject(parent), weiter(std::move(weiter)), zeit(new QTimer(this)) {
    // A timer of no interval fires once the events waiting, keys among them, are handled.
    zeit->setSingleShot(true);
    zeit->setInterval(0);
    connect(zeit, &QTimer::timeout, this, &Leerlauf::naechstes);
}

void Leerlauf::planen(std::deque<std::function<void()>> stuecke) {
    offen = std::move(stuecke);
    if (!offen.empty()) {
        zeit->start();
    }
}

void Leerlauf::abbrechen() {
    offen.clear();
    zeit->stop();
}

void Leerlauf::naechstes() {
    if (offen.empty() || !weiter()) {
        return;
    }
    const std::function<void()> stueck = std::move(offen.front());
    offen.pop_front();
    stueck();
    emit erledigt();
    if (!offen.empty()) {
        zeit->start();
    }
}
