// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPruefen.h"

#include "PruefenFeld.h"
#include "Spaltenmarke.h"

#include "Tasten.h"

#include "pruefen.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

const QString keinEintrag = QStringLiteral("Kein Eintrag gewählt: nichts zu prüfen");
const QString keinWeg = QStringLiteral("Keine Umrechnung gezeigt: nichts zu prüfen");

} // namespace

// The object is a child of verlauf, so Qt deletes it with that widget. The members are set before
// the body runs, which the closing calls rely on: eintragZeigen() already works on working_.
TVerlaufPruefen::TVerlaufPruefen(QWidget* verlauf, QPlainTextEdit* working)
    : QObject(verlauf),
      PruefenFeld(new TPruefenFeld(QStringLiteral("Pruefen"), QStringLiteral("Prüfen:"),
                                   QStringLiteral("Prüfen"), verlauf)),
      UmrechnungPruefenFeld(new TPruefenFeld(QStringLiteral("UmrechnungPruefen"),
                                             QStringLiteral("Umrechnung prüfen:"),
                                             QStringLiteral("Umrechnung prüfen"), verlauf)),
      working_(working) {
    PruefenFeld->edit()->setToolTip(tasten::pruefen().zeile());
    for (TPruefenFeld* feld : {PruefenFeld, UmrechnungPruefenFeld}) {
        // Both fields report through the same signal, which carries just the spoken words; a
        // listener can't tell from it which field was checked.
        connect(feld, &TPruefenFeld::geprueft, this,
                [this](const Urteil&, const Pruefwort& wort) { emit gesagt(wort.gesprochen); });
        connect(feld, &TPruefenFeld::abgelehnt, this, &TVerlaufPruefen::abgelehnt);
    }
    // Connected for the first field alone, since a conversion's verdict has no column in the
    // working. Slots run in the order they were connected, so gesagt goes out before the mark
    // moves.
    connect(PruefenFeld, &TPruefenFeld::geprueft, this, [this](const Urteil& urteil) {
        // A verdict that lacks either the row or the character can't be placed, so a mark left by
        // an earlier answer is removed instead.
        if (urteil.zeile && urteil.zeichen) {
            spalteMarkieren(working_, static_cast<int>(*urteil.zeile),
                            static_cast<int>(*urteil.zeichen), static_cast<int>(urteil.rasterVon),
                            static_cast<int>(urteil.rasterBis));
        } else {
            markeLoeschen(working_);
        }
    });
    // textEdited comes from the user's typing, not from setText(), so the mark goes as soon as the
    // answer it belonged to is changed.
    connect(PruefenFeld->edit(), &QLineEdit::textEdited, this, [this] { markeLoeschen(working_); });
    verlauf->installEventFilter(this);
    eintragZeigen(std::nullopt);
    umrechnungZeigen(std::nullopt, 0);
}

void TVerlaufPruefen::eintragZeigen(const std::optional<Eintrag>& eintrag) {
    // Done before the entry is looked at, so that the old mark goes whether or not a new entry
    // follows.
    markeLoeschen(working_);
    if (!eintrag) {
        PruefenFeld->sperren(keinEintrag);
        return;
    }
    const Pruefrechnung rechnung{eintrag->zahl1, eintrag->zahl2, eintrag->rechenart, eintrag->basis,
                                 eintrag->ergebnis};
    // The calculation is captured by value, because the check runs later, when the caller's entry
    // may be gone.
    PruefenFeld->pruefenMit(
        [rechnung](const std::string& antwort) { return pruefen(rechnung, antwort); });
}

void TVerlaufPruefen::umrechnungZeigen(const std::optional<Eintrag>& eintrag, int ziel) {
    if (!eintrag || ziel == 0) {
        UmrechnungPruefenFeld->sperren(keinWeg);
        return;
    }
    const Ergebnis ergebnis = eintrag->ergebnis;
    const int von = eintrag->basis;
    UmrechnungPruefenFeld->pruefenMit([ergebnis, von, ziel](const std::string& antwort) {
        return umrechnungPruefen(ergebnis, von, ziel, antwort);
    });
}

bool TVerlaufPruefen::eventFilter(QObject* watched, QEvent* event) {
    // As a key, not a shortcut, so that it comes after the keys typed before it; the caption's
    // own mnemonic is held back for the same reason.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (tasten::pruefen().trifft(taste->keyCombination().toCombined())) {
            // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress, and focus
            // moves only then. With the field disabled the key is still consumed, but focus stays
            // put.
            if (event->type() == QEvent::KeyPress && PruefenFeld->edit()->isEnabled()) {
                PruefenFeld->edit()->setFocus(Qt::ShortcutFocusReason);
            }
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
