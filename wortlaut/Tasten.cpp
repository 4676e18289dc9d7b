// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tasten.h"

namespace tasten {

namespace {

// Each entry that works only in the Verlauf copies this into its wo field when it is first built.
// Entries are built on first call, so a static initialiser in another source file must not call
// them before this string exists.
const QString imVerlauf = QStringLiteral("im Verlauf");

} // namespace

// The entry is a function-local static: built once, at the first call, and then shared, so the
// returned reference stays valid while the program runs. The other functions here work the same
// way.
const Taste& wiederholen() {
    // Return and Enter, the keypad's included.
    static const Taste taste{QStringLiteral("Eingabetaste"),
                             QStringLiteral("letzten Befehl wiederholen"),
                             {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}};
    return taste;
}

const Taste& stellenwert() {
    // Modifier and key are joined with | into one key press. Passed as two arguments, they would
    // make a sequence of two presses.
    static const Taste taste{QStringLiteral("Alt+S"),
                             QStringLiteral("Stellenwert"),
                             {QKeySequence(Qt::ALT | Qt::Key_S)}};
    return taste;
}

// With wo left empty, listenzeile() falls back to zeile() and gives "Strg+H: Verlauf und alle
// Basen".
const Taste& verlauf() {
    static const Taste taste{QStringLiteral("Strg+H"),
                             QStringLiteral("Verlauf und alle Basen"),
                             {QKeySequence(Qt::CTRL | Qt::Key_H)}};
    return taste;
}

const Taste& liste() {
    static const Taste taste{
        QStringLiteral("F1"), QStringLiteral("diese Liste"), {QKeySequence(Qt::Key_F1)}};
    return taste;
}

const Taste& beenden() {
    static const Taste taste{
        QStringLiteral("Strg+Q"), QStringLiteral("beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    return taste;
}

// The sequence comes from the platform's standard copy key, whereas the label is fixed text;
// changing one does not change the other.
const Taste& kopieren() {
    static const Taste taste{QStringLiteral("Strg+C"),
                             QStringLiteral("Ergebnis kopieren"),
                             {QKeySequence(QKeySequence::Copy)},
                             imVerlauf};
    return taste;
}

// Because wo is set, the list line reads "Alt+1 im Verlauf: Als Zahl 1", while zeile() leaves the
// place out.
const Taste& alsZahl1() {
    static const Taste taste{QStringLiteral("Alt+1"),
                             QStringLiteral("Als Zahl 1"),
                             {QKeySequence(Qt::ALT | Qt::Key_1)},
                             imVerlauf};
    return taste;
}

const Taste& alsZahl2() {
    static const Taste taste{QStringLiteral("Alt+2"),
                             QStringLiteral("Als Zahl 2"),
                             {QKeySequence(Qt::ALT | Qt::Key_2)},
                             imVerlauf};
    return taste;
}

const Taste& loeschen() {
    static const Taste taste{QStringLiteral("Entf"),
                             QStringLiteral("Eintrag löschen"),
                             {QKeySequence(Qt::Key_Delete)},
                             imVerlauf};
    return taste;
}

const Taste& verlaufSchliessen() {
    static const Taste taste{QStringLiteral("Esc"),
                             QStringLiteral("Verlauf schließen"),
                             {QKeySequence(Qt::Key_Escape)},
                             imVerlauf};
    return taste;
}

const Taste& pruefen() {
    static const Taste taste{QStringLiteral("Alt+P"),
                             QStringLiteral("zum Feld Prüfen"),
                             {QKeySequence(Qt::ALT | Qt::Key_P)},
                             imVerlauf};
    return taste;
}

// The order of the two sequences matters where only the first is bound. trifft() compares whole
// sequences, so it matches either one only if the key passed in includes the Ctrl modifier.
const Taste& textGroesser() {
    // Plus is Shift with the equals key on many keyboards, and the equals key alone is meant.
    static const Taste taste{
        QStringLiteral("Strg+Plus"),
        QStringLiteral("Texte größer"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        imVerlauf};
    return taste;
}

const Taste& textKleiner() {
    static const Taste taste{QStringLiteral("Strg+Minus"),
                             QStringLiteral("Texte kleiner"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                             imVerlauf};
    return taste;
}

const Taste& textNormal() {
    static const Taste taste{QStringLiteral("Strg+0"),
                             QStringLiteral("Texte in ihrer Größe"),
                             {QKeySequence(Qt::CTRL | Qt::Key_0)},
                             imVerlauf};
    return taste;
}

// The order here is the order of the key list, and it differs from the order of the functions
// above: liste() and beenden() come last. A new key needs its own place here, or it is absent from
// the list even when it is bound. The result holds copies, so changing it leaves the shared
// entries as they are.
QList<Taste> alle() {
    return {wiederholen(), stellenwert(),  verlauf(),     kopieren(),
            alsZahl1(),    alsZahl2(),     loeschen(),    verlaufSchliessen(),
            pruefen(),     textGroesser(), textKleiner(), textNormal(),
            liste(),       beenden()};
}

} // namespace tasten
