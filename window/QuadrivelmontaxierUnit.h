// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window: base field, two operand fields, four operation buttons and the
// result field, with the commands behind the buttons.
#pragma once

#include <QWidget>

#include <string>

class Edit;
class OuterSize;
class QEvent;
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

    bool zahleneinlesen();
    bool ergpositiv();
    void PlusSpeedButtonClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void StellenwertSpinEditChange(QObject* Sender);
    void MinusSpeedButtonClick(QObject* Sender);
    void MalSpeedButtonClick(QObject* Sender);
    void DurchSpeedButtonClick(QObject* Sender);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    using Befehl = void (TQuadrivelmontaxierForm::*)(QObject*);

    // Runs a command and keeps it for the Return key.
    void ausfuehren(Befehl befehl, SpeedButton* Sender);
    void wiederholen();
    // The result's tooltip and description: the whole text, and the same value in every base.
    void ergebnisBeschreiben();
    // Everything in the window at the size the font asks for.
    void skalieren();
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
