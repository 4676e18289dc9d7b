// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf: every result of the run, newest first, and the selected one in every base. It
// lives as long as the window and keeps nothing beyond the run.
#pragma once

#include "Eintrag.h"

#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

class QAction;
class QKeySequence;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QShowEvent;
class QSplitter;
class TRechenwegMemo;
class ZeilenMemo;

class TVerlaufPanel : public QWidget {
    Q_OBJECT

  public:
    // Beyond this many entries the oldest go first.
    static constexpr int hoechstens = 1000;

    explicit TVerlaufPanel(QWidget* parent = nullptr);

    // A new result: first in the list, unless it equals the entry that stands first already;
    // the first entry is selected either way.
    void hinzufuegen(const Eintrag& eintrag);
    // Every entry gone, without the question that "Verlauf leeren" asks first.
    void alleEntfernen();
    // A line above the list until the selection changes: why taking an entry back did nothing,
    // or that the Verlauf is empty.
    void hinweisZeigen(const QString& text);

    const std::deque<Eintrag>& eintraege() const { return liste; }
    // The controls below are made when the panel first shows; until then they are null.
    bool aufgebaut() const { return VerlaufListBox != nullptr; }
    std::optional<Eintrag> gewaehlt() const;

    // Owned by the panel through Qt's parent chain.
    QListWidget* VerlaufListBox = nullptr;
    ZeilenMemo* BasenMemo = nullptr;
    TRechenwegMemo* RechenwegMemo = nullptr;
    QLabel* HinweisLabel = nullptr;
    // The list, the bases and the working, one above the other, sharing the panel's height.
    QSplitter* Texte = nullptr;

    void setVisible(bool visible) override;

  signals:
    // "Als Zahl 1" or "Als Zahl 2" for the selected entry: nummer is 1 or 2.
    void alsZahl(int nummer, const Eintrag& eintrag);
    // The controls are there now, just before the panel first shows.
    void gebaut();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void aufbauen();
    static QListWidgetItem* listenEintrag(const Eintrag& eintrag);
    void kopieren();
    void loeschen();
    void leeren();
    void auswahlGeaendert();
    // The selected entry in every base, and its working.
    void auswahlZeigen();
    void uebernehmen(int nummer);
    // An entry of the list's context menu, with its key while the list has the focus.
    QAction* befehl(const QString& text, const QKeySequence& keys, const QString& keyName,
                    const std::function<void()>& ausfuehren);

    std::deque<Eintrag> liste; // in the order of the list: newest first
    QStringList tastenHilfe;   // "Alt+1: Als Zahl 1", one for each key of the list
    bool auswahlVeraltet = true;
    // The hint line's text while there is no line yet.
    QString wartenderHinweis;
};
