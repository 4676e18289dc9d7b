// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the Verlauf: each result handed to it, the key and menu entry that open
// it, and an entry's value taken back into an operand field.
#include "QuadrivelmontaxierUnit.h"

#include "CheckReason.h"
#include "Edit.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "ResultMenu.h"
#include "SpinEdit.h"
#include "Tasten.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufPanel.h"
#include "ZeilenMemo.h"

#include "counting.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>

void TQuadrivelmontaxierForm::verlaufEinrichten() {
    const Taste& taste = tasten::verlauf();
    verlaufHinweis = taste.zeile();

    verlaufAction = new QAction(this);
    // The menu shows what follows the tab as the key, in German as the window names keys.
    verlaufAction->setText(taste.bedeutung + u'\t' + taste.tasten);
    verlaufAction->setShortcut(taste.folgen.front());
    verlaufAction->setShortcutContext(Qt::WindowShortcut);
    verlaufAction->setCheckable(true);
    addAction(verlaufAction);
    connect(verlaufAction, &QAction::toggled, this, &TQuadrivelmontaxierForm::verlaufUmschalten);
    addToContextMenu(ErgebnisEdit, verlaufAction);

    // After the designed controls, whose order stays; hidden, the panel is skipped.
    connect(VerlaufPanel, &TVerlaufPanel::gebaut, this, [this] {
        setTabOrder(StellenwertSpinEdit, VerlaufPanel->VerlaufListBox);
        setTabOrder(VerlaufPanel->VerlaufListBox, VerlaufPanel->BasenMemo);
        setTabOrder(VerlaufPanel->BasenMemo, VerlaufPanel->UmrechnungswegMemo);
        setTabOrder(VerlaufPanel->UmrechnungswegMemo, VerlaufPanel->RechenwegMemo);
    });

    connect(VerlaufPanel, &TVerlaufPanel::alsZahl, this, &TQuadrivelmontaxierForm::alsZahl);
    // Another entry may need more room than the window has, never less.
    connect(VerlaufPanel, &TVerlaufPanel::bedarfGeaendert, this, [this] {
        if (verlaufOffen) {
            skalieren(Anlass::wachsen);
        }
    });
    ergebnisBeschreiben();
}

void TQuadrivelmontaxierForm::verlaufUmschalten(bool offen) {
    if (offen == verlaufOffen) {
        return;
    }
    verlaufOffen = offen;
    const bool focusInPanel = VerlaufPanel->isAncestorOf(QApplication::focusWidget());
    if (offen) {
        vorVerlauf = QRect(pos(), frameGeometry().size());
        // Shown first, so that the selected entry's texts are there to be measured.
        VerlaufPanel->setVisible(true);
        skalieren();
    } else {
        VerlaufPanel->setVisible(false);
        skalieren(Anlass::geschlossen);
    }
    if (offen) {
        // Straight to the entries, where their keys work.
        VerlaufPanel->VerlaufListBox->setFocus();
    } else if (focusInPanel) {
        Zahl1Edit->setFocus();
    }
}

void TQuadrivelmontaxierForm::eintragen(Rechenart rechenart) {
    // A message is no result.
    if (const Ergebnis* ergebnis = letzterAusgang.ergebnis()) {
        if (VerlaufPanel->isVisible()) {
            // The result on the screen first, as with the panel closed: the new entry's lines
            // and working follow it, and the user sees the answer without waiting for them.
            ErgebnisEdit->repaint();
        }
        VerlaufPanel->hinzufuegen({zahl1, zahl2, rechenart, letzterAusgang.basis, *ergebnis});
    }
}

void TQuadrivelmontaxierForm::alsZahl(int nummer, const Eintrag& eintrag) {
    Edit* field = nummer == 1 ? Zahl1Edit : Zahl2Edit;
    // As a command does: the base field shows the base the value is written in.
    StellenwertSpinEdit->showBase(stellenwert);
    const std::string wert = wertInBasis(eintrag, stellenwert);
    if (static_cast<int>(wert.size()) > field->maxLength()) {
        const QString grund = lengthReason(QString::fromStdString(wert), field->maxLength());
        refuse(VerlaufPanel->VerlaufListBox, grund);
        VerlaufPanel->hinweisZeigen(grund);
        return;
    }
    field->setText8(wert);
    emit alsZahlUebernommen(field);
}
