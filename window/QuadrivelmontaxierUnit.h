// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window: base field, two operand fields, four operation buttons and the
// result field, with the commands behind the buttons.
//
// A command's way: its button's click, or its Ctrl key passed on by the focused control to
// keyPressEvent, runs ausfuehren with the command's row of befehle(). That puts the base field
// back to the base in force, has ausrechnen() check and work out both fields, writes them back
// normalised where the check passed, and keeps the Ausgang; the result field shows its text; the
// tooltip, the marks of a failed check (eingabeAbgelehnt), the spoken outcome and the Verlauf's
// new entry (eintragen) are all made from that one value, never from the field's text. The
// Verlauf's side of the window is in QuadrivelmontaxierVerlauf.cpp.
#pragma once

#include "ausgang.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

class Edit;
class QAbstractButton;
struct Befehl;
class QAction;
class QEvent;
class TVerlaufFenster;
class TVerlaufPanel;
struct Eintrag;
enum class Rechenart;
class OuterSize;
class QKeyEvent;
class QLabel;
class QObject;
class QResizeEvent;
class SpeedButton;
class SpinEdit;

class TQuadrivelmontaxierForm : public QWidget {
    Q_OBJECT

  public:
    explicit TQuadrivelmontaxierForm(QWidget* parent = nullptr);
    ~TQuadrivelmontaxierForm() override;

    // Owned by the window through Qt's parent chain.
    Edit* Zahl1Edit;
    Edit* Zahl2Edit;
    SpeedButton* PlusSpeedButton;
    SpeedButton* MinusSpeedButton;
    SpeedButton* MalSpeedButton;
    SpeedButton* DurchSpeedButton;
    Edit* ErgebnisEdit;
    SpinEdit* StellenwertSpinEdit;
    QLabel* Label1;
    // Every result of the run, in every base, in a window of its own; closed at the start.
    TVerlaufFenster* VerlaufFenster;
    // That window's content.
    TVerlaufPanel* VerlaufPanel;

    void FormCreate(QObject* Sender);
    void StellenwertSpinEditChange(QObject* Sender);

    // Why the last command's check failed, one line for each field it found wrong, named as
    // the field is spoken: "Zahl 1: Zeichen 3: Zeilenumbruch ist keine Ziffer zur Basis 10".
    // Nothing once the marks are gone (the next command, an edit of the field, a new base), and
    // nothing after "Division durch 0!", which wins over a failed check.
    QStringList pruefung() const;

    // The four command buttons, in the order of the commands' table.
    QList<QAbstractButton*> befehlsKnoepfe() const;

    // What the last command gave, as the result field shows it.
    const Ausgang& ausgang() const { return letzterAusgang; }

  signals:
    // After a failed check, before the command's click is over: the lines of pruefung().
    void eingabeAbgelehnt(const QStringList& gruende);
    // After a Verlauf entry's value was written into the operand field.
    void alsZahlUebernommen(Edit* field);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The window's own keys come as keys, not as shortcuts: see keyPressEvent.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Runs a command on the operand fields and keeps it for the Return key; the window only
    // shows what it gave, and its result goes into the Verlauf.
    void ausfuehren(const Befehl& befehl);
    void wiederholen();
    // The result's tooltip and description: its digits, its base, the Verlauf's key.
    void ergebnisBeschreiben();
    // Each operand field the failed check found wrong gets its mark and reason.
    void fehlerZeigen();
    void markierungenEntfernen();
    // Everything in the window at the factor that the font asks for and the screen allows.
    void skalieren(qreal fitted);
    void skalieren();
    void platzieren();
    // Ctrl+H, Alt+S and Ctrl+Q, which are registered as shortcuts, so that menus and Qt's
    // accessibility name them: the action each stands for, or nothing for another key.
    std::function<void()> fensterTaste(const QKeyEvent& event);

    // The Verlauf's key, its entry in the result's menu, and its place in the window.
    void verlaufEinrichten();
    void verlaufUmschalten(bool offen);
    // Beside the window where the screen has room, at the size its selected entry needs, the
    // first time; then where and as the user left it.
    void verlaufOeffnen();
    void eintragen(Rechenart rechenart);
    // The selected entry's value into operand field 1 or 2, written in the base now in force.
    void alsZahl(int nummer, const Eintrag& eintrag);

    SpeedButton* letzterKnopf = nullptr;
    Ausgang letzterAusgang;
    QAction* verlaufAction = nullptr;
    QString verlaufHinweis;
    bool verlaufOffen = false;
    // The control that had the focus when the Verlauf opened, which gets it back.
    QPointer<QWidget> vorVerlauf;
    qreal factor = 1;
    OuterSize* outerSize = nullptr;
};

// The one window, set as soon as its construction begins.
extern TQuadrivelmontaxierForm* QuadrivelmontaxierForm;

// The operands as last read: raw field texts after a failed check, normalised after a passed one.
extern std::string zahl1;
extern std::string zahl2;
