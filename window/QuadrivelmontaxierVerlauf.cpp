// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the Verlauf: each result handed to it, the key and menu entry that open
// it, and an entry's value taken back into an operand field.
#include "QuadrivelmontaxierUnit.h"

#include "Beep.h"
#include "CheckReason.h"
#include "Edit.h"
#include "Layout.h"
#include "PruefenFeld.h"
#include "RechenwegMemo.h"
#include "Refusal.h"
#include "ResultMenu.h"
#include "ScreenRoom.h"
#include "SpinEdit.h"
#include "Tasten.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufFenster.h"
#include "VerlaufPanel.h"
#include "VerlaufPlatz.h"
#include "VerlaufPruefen.h"
#include "ZeilenMemo.h"

#include "counting.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QScreen>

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

    VerlaufFenster = new TVerlaufFenster(this);
    VerlaufFenster->setWindowIcon(windowIcon());
    VerlaufPanel = VerlaufFenster->panel();
    connect(VerlaufFenster, &TVerlaufFenster::geschlossen, this, [this] {
        verlaufAction->setChecked(false);
        verlaufUmschalten(false);
    });
    // The calculator's keys that the Verlauf leaves: Return repeats, F1 lists the keys.
    connect(VerlaufFenster, &TVerlaufFenster::andereTaste, this, [this](QKeyEvent* event) {
        if (const std::function<void()> taste = fensterTaste(*event)) {
            event->accept();
            taste();
            return;
        }
        keyPressEvent(event);
    });
    connect(VerlaufPanel, &TVerlaufPanel::alsZahl, this, &TQuadrivelmontaxierForm::alsZahl);
    // An answer longer than any refused, as every refusal is, with a beep.
    connect(VerlaufPanel, &TVerlaufPanel::gebaut, this, [this] {
        connect(VerlaufPanel->Pruefen, &TVerlaufPruefen::abgelehnt, this, [] { beep(); });
    });
    // Another entry may want the working above the column or beside it; the window keeps the
    // size the user gave it.
    connect(VerlaufPanel, &TVerlaufPanel::bedarfGeaendert, this,
            [this] { VerlaufPanel->Aufteilung->anordnen(VerlaufPanel->width()); });
    ergebnisBeschreiben();
}

void TQuadrivelmontaxierForm::verlaufUmschalten(bool offen) {
    if (offen == verlaufOffen) {
        return;
    }
    verlaufOffen = offen;
    if (offen) {
        verlaufOeffnen();
        return;
    }
    if (VerlaufFenster->isVisible()) {
        // Its geschlossen comes back here, with nothing more to do.
        VerlaufFenster->schliessen();
    }
    // Back to the control that had the focus when it opened.
    activateWindow();
    if (vorVerlauf != nullptr) {
        vorVerlauf->setFocus(Qt::OtherFocusReason);
    }
}

void TQuadrivelmontaxierForm::verlaufOeffnen() {
    vorVerlauf = focusWidget();
    const qreal schrift = layoutFactor(VerlaufFenster->font());
    VerlaufPanel->Aufteilung->setSpalte(scaled(verlaufSpalte, schrift));
    if (VerlaufFenster->hatZuletzt()) {
        VerlaufFenster->oeffnen({}, {});
        return;
    }
    // The Verlauf's window has the calculator's frame, from the same window manager.
    const ScreenRoom raum = screenRoom(this);
    const QRect bereich = verlaufBereich(
        raum.available, screen() != nullptr ? screen()->geometry() : QRect(), windowPlacesItself());
    const QSize rand = VerlaufFenster->fuerPanel({0, 0});
    const int breitestens =
        bereich.isEmpty() ? QWIDGETSIZE_MAX
                          : bereich.width() - raum.frame.left() - raum.frame.right() - rand.width();
    // Built now, so that the selected entry's texts are there to be measured.
    VerlaufPanel->setVisible(true);
    VerlaufPanel->Aufteilung->anordnen(breitestens);
    const QSize innen = VerlaufFenster->fuerPanel(VerlaufPanel->Aufteilung->bedarf(breitestens))
                            .expandedTo(scaled(verlaufGrundgroesse, schrift));
    const QSize aussen = verlaufAussen(innen, raum.frame, bereich);
    const QPoint ort = bereich.isEmpty() ? frameGeometry().topRight() + QPoint(1, 0)
                                         : verlaufOrt(frameGeometry(), aussen, bereich);
    VerlaufFenster->oeffnen(ort, aussen.shrunkBy(raum.frame));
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
