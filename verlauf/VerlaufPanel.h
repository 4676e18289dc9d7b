// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf: every result of the run, newest first, and the selected one in every base. It
// lives as long as the window and keeps nothing beyond the run.
#pragma once

#include "Eintrag.h"
#include "EintragsTexte.h"
#include "RechenwegMemo.h"
#include "Umrechnungsziel.h"
#include "VerlaufAufteilung.h"
#include "VerlaufEintraege.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QResizeEvent;
class QShowEvent;
class Leerlauf;
class TUmrechnungswegMemo;
class TVerlaufPruefen;
class ZeilenMemo;
struct Taste;

class TVerlaufPanel : public QWidget {
    Q_OBJECT

  public:
    // Beyond this many entries the oldest go first.
    static constexpr int hoechstens = static_cast<int>(VerlaufEintraege::hoechstens);

    explicit TVerlaufPanel(QWidget* parent = nullptr);

    // A new result: first in the list, unless it equals the entry that stands first already;
    // the first entry is selected either way.
    void hinzufuegen(const Eintrag& eintrag);
    // Every entry gone, without the question that "Verlauf leeren" asks first.
    void alleEntfernen();
    // A line above the list until the selection changes: why taking an entry back did nothing,
    // or that the Verlauf is empty.
    void hinweisZeigen(const QString& text);

    const std::deque<Eintrag>& eintraege() const { return liste.alle(); }
    // The controls below are made when the panel first shows; until then they are null.
    bool aufgebaut() const { return VerlaufListBox != nullptr; }
    std::optional<Eintrag> gewaehlt() const;

    // Owned by the panel through Qt's parent chain.
    QListWidget* VerlaufListBox = nullptr;
    ZeilenMemo* BasenMemo = nullptr;
    TRechenwegMemo* RechenwegMemo = nullptr;
    // The way of the selected result into the base of the line of BasenMemo with the caret.
    TUmrechnungswegMemo* UmrechnungswegMemo = nullptr;
    QLabel* HinweisLabel = nullptr;
    // The learner's own answer checked below the working, and below the way.
    TVerlaufPruefen* Pruefen = nullptr;
    // Where these stand and how much room each gets.
    VerlaufAufteilung* Aufteilung;
    void setVisible(bool visible) override;

  signals:
    // A piece of the entries beside the selection is prepared; the next waits for the window to
    // be idle again.
    void vorbereitet();
    // "Als Zahl 1" or "Als Zahl 2" for the selected entry: nummer is 1 or 2.
    void alsZahl(int nummer, const Eintrag& eintrag);
    // The controls are there now, just before the panel first shows.
    void gebaut();
    // After the selected entry's result went to the clipboard.
    void kopiert(const Eintrag& eintrag);
    // After the entry was deleted and the one now in its place, if any, selected, quietly: a
    // screen reader is told both at once, in this order.
    void geloescht(const Eintrag& eintrag);
    // After "Verlauf leeren" emptied the list.
    void geleert();
    // Another entry shows, which may need more room.
    void bedarfGeaendert();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void aufbauen();
    // The list's item for an entry, the nummer-th added in the run.
    static QListWidgetItem* listenEintrag(const Eintrag& eintrag, qulonglong nummer);
    void kopieren();
    void loeschen();
    // Asks, and deletes the entries it named: those that commands add while it asks stay.
    void leeren();
    void auswahlGeaendert();
    // The selected entry in every base, and its working.
    void auswahlZeigen();
    // The caret on the line of the base the way goes into, where the bases are neu: the one
    // chosen last, unless that is the entry's own, else base 10, or base 2 for an entry of base
    // 10. The way into the base of the caret's line.
    void zielSetzen(bool neu);
    void zielGeaendert();
    void umrechnungZeigen();
    int basisAmCaret() const;
    void uebernehmen(int nummer);
    // An entry of the list's context menu, with its key while the list has the focus; an entry
    // without a key is the action alone.
    QAction* befehl(const Taste& taste, const std::function<void()>& ausfuehren);

    // In the order of the list, newest first; each item keeps its entry's count.
    VerlaufEintraege liste;
    QStringList tastenHilfe; // "Alt+1: Als Zahl 1", one for each key of the list
    bool auswahlVeraltet = true;
    // The hint line's text while there is no line yet.
    QString wartenderHinweis;
    // What is worked out for the entries shown lately: their lines and their ways.
    EintragsTexte gemacht;
    // The entries beside the selection, the one below and the one above, which a key takes the
    // selection to next, are prepared once the selection is painted and the window is idle: their
    // lines, their way and the three texts' documents, one piece each time the window is idle, so
    // that a key waits for one piece at most. The next selection starts them anew.
    void vorbereitungPlanen();
    void vorbereitungAbbrechen();
    bool vorbereitungFaellig = false;
    Leerlauf* leerlauf = nullptr;
    qulonglong gewaehlteNummer() const;
    Umrechnungsziel umrechnungsziel; // the base the way goes into
    int gezeigtesZiel = 0;           // the base the way shows, 0 when it shows none
    bool zielWirdGesetzt = false;
};
