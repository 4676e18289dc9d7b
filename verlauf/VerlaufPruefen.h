// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's two Prüfen fields and what they check: "Prüfen:" the learner's result of the
// entry shown, against its working, whose column it names it marks; "Umrechnung prüfen:" the
// learner's digits of the way shown, in its target base. Alt+P anywhere in the Verlauf goes to
// the first. Whoever shows the entry and the way tells this; where the fields stand is theirs.
#pragma once

#include "Eintrag.h"

#include <QObject>
#include <QString>

#include <optional>

class QEvent;
class QPlainTextEdit;
class QWidget;
class TPruefenFeld;

class TVerlaufPruefen : public QObject {
    Q_OBJECT

  public:
    // verlauf: what Alt+P works in; working: the text the column is marked in. Both outlive it.
    TVerlaufPruefen(QWidget* verlauf, QPlainTextEdit* working);

    // The entry shown now, or none: both fields emptied.
    void eintragZeigen(const std::optional<Eintrag>& eintrag);
    // The way shown now goes into this base; 0 when none shows.
    void umrechnungZeigen(const std::optional<Eintrag>& eintrag, int ziel);

    TPruefenFeld* PruefenFeld;
    TPruefenFeld* UmrechnungPruefenFeld;

  signals:
    // A verdict or a refusal, in words for a screen reader to say once.
    void gesagt(const QString& gesprochen);
    // A text refused whole.
    void abgelehnt(const QString& grund);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* working_;
};
