// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the calculator but the four commands' (those stand in the commands' table), each
// written once with what it does. The key list of F1, the tooltips that name keys, the Verlauf's
// menu and hints, and the bindings themselves are made from here, by the window and the Verlauf
// alike, since the Verlauf binds its own keys.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

struct Taste {
    QString tasten;    // as the window writes it: "Strg+H"
    QString bedeutung; // what it does: "Verlauf und alle Basen"
    // What Qt matches, the first one bound; for a key the window reads itself every key meant.
    QList<QKeySequence> folgen;
    QString wo{}; // where it works, when not everywhere in the window: "im Verlauf"

    // "Strg+Q: beenden", as the tooltips write a key.
    QString zeile() const { return tasten + QStringLiteral(": ") + bedeutung; }
    // "Entf im Verlauf: Eintrag löschen", as the list of all keys writes it.
    QString listenzeile() const {
        return wo.isEmpty() ? zeile() : tasten + u' ' + wo + QStringLiteral(": ") + bedeutung;
    }
    bool trifft(int key) const { return folgen.contains(QKeySequence(key)); }
};

namespace tasten {
// The window's.
const Taste& wiederholen();
const Taste& stellenwert();
const Taste& verlauf();
const Taste& liste();
const Taste& beenden();
// The Verlauf's list, while it has the focus.
const Taste& kopieren();
const Taste& alsZahl1();
const Taste& alsZahl2();
const Taste& loeschen();
// The Verlauf's window, wherever the focus is in it.
const Taste& verlaufSchliessen();
// Anywhere in the Verlauf.
const Taste& pruefen();
// The Verlauf's texts larger, smaller and back, for the run; Ctrl with the wheel does the first
// two.
const Taste& textGroesser();
const Taste& textKleiner();
const Taste& textNormal();

// All of them, in the order the list of all keys shows them after the commands.
QList<Taste> alle();
} // namespace tasten
