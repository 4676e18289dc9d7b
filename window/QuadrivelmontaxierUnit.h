// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window: base field, two operand fields, four operation buttons and the
// result field, with the commands behind the buttons.
#pragma once

#include <QStringList>
#include <QWidget>

#include <string>

class Edit;
class OuterSize;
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

    bool zahleneinlesen();
    bool ergpositiv();
    void PlusSpeedButtonClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void StellenwertSpinEditChange(QObject* Sender);
    void MinusSpeedButtonClick(QObject* Sender);
    void MalSpeedButtonClick(QObject* Sender);
    void DurchSpeedButtonClick(QObject* Sender);

    // Why the last command's check failed, one line for each field it found wrong, named as
    // the field is spoken: "Zahl 1: Zeichen 3: Zeilenumbruch ist keine Ziffer zur Basis 10".
    // Nothing once the marks are gone (the next command, an edit of the field, a new base), and
    // nothing after "Division durch 0!", which wins over a failed check.
    QStringList pruefung() const;

  signals:
    // After a failed check, before the command's click is over: the lines of pruefung().
    void eingabeAbgelehnt(const QStringList& gruende);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    using Befehl = void (TQuadrivelmontaxierForm::*)(QObject*);

    // Runs a command and keeps it for the Return key.
    void ausfuehren(Befehl befehl, SpeedButton* Sender);
    void wiederholen();
    // The result's tooltip and description: the whole text, and the same value in every base.
    void ergebnisBeschreiben();
    // Each operand field the failed check found wrong gets its mark and reason.
    void fehlerZeigen();
    void markierungenEntfernen();
    // Everything in the window at the factor that the font asks for and the screen allows.
    void skalieren(qreal fitted);
    void platzieren();

    SpeedButton* letzterKnopf = nullptr;
    qreal factor = 1;
    OuterSize* outerSize = nullptr;
};

// The one window, set as soon as its construction begins.
extern TQuadrivelmontaxierForm* QuadrivelmontaxierForm;

// The operands as last read: raw field texts after a failed check, normalised after a passed one.
extern std::string zahl1;
extern std::string zahl2;
