// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuadrivelmontaxierUnit.h"

#include "Befehle.h"
#include "ButtonFace.h"
#include "ButtonPictureEngine.h"
#include "CheckReason.h"
#include "Edit.h"
#include "KeyboardContextMenu.h"
#include "Layout.h"
#include "OuterSize.h"
#include "ResultToolTip.h"
#include "ScreenFit.h"
#include "ScreenRoom.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Tasten.h"
#include "Tastenliste.h"
#include "WindowIcon.h"

#include "counting.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QString>

#include <functional>

TQuadrivelmontaxierForm* QuadrivelmontaxierForm = nullptr;
std::string zahl1;
std::string zahl2;

namespace {

constexpr int operandLength = 20;

Edit* makeEdit(QWidget* parent, const char* name, const QString& spokenName) {
    auto* edit = new Edit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(spokenName);
    return edit;
}

Edit* makeOperandEdit(QWidget* parent, const char* name, const QString& spokenName) {
    Edit* edit = makeEdit(parent, name, spokenName);
    edit->setMaxLength(operandLength);
    edit->setText(QStringLiteral("0"));
    edit->setToolTip(QStringLiteral("%1, bis zu %2 Stellen (%3, %4)")
                         .arg(spokenName)
                         .arg(operandLength)
                         .arg(tasten::wiederholen().zeile(), tasten::beenden().zeile()));
    return edit;
}

SpeedButton* makeButton(QWidget* parent, const Befehl& befehl) {
    const Rechenzeichen zeichen = befehl.bild;
    auto picture = [zeichen](const QToolButton& button) {
        return buttonPicture(zeichen, paintedFace(button));
    };
    auto* button = new SpeedButton(picture, buttonPictureSize, QString::fromUtf16(befehl.name),
                                   befehl.taste, QString::fromUtf16(befehl.tastenName), parent);
    button->setObjectName(QString::fromLatin1(befehl.knopfName));
    return button;
}

void addShortcut(QWidget* window, const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, window, action);
}

} // namespace

TQuadrivelmontaxierForm::TQuadrivelmontaxierForm(QWidget* parent) : QWidget(parent) {
    QuadrivelmontaxierForm = this;
    setObjectName(QStringLiteral("QuadrivelmontaxierForm"));
    setWindowTitle(QStringLiteral("Quadrivelmontaxier"));
    setWindowIcon(calculatorIcon());
    // The window's face in the colour of button faces, as the desktop gives it.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    move(designPosition);

    Zahl1Edit = makeOperandEdit(this, "Zahl1Edit", QStringLiteral("Zahl 1"));
    Zahl2Edit = makeOperandEdit(this, "Zahl2Edit", QStringLiteral("Zahl 2"));

    for (const Befehl& befehl : befehle()) {
        this->*befehl.knopf = makeButton(this, befehl);
    }

    ErgebnisEdit = makeEdit(this, "ErgebnisEdit", QStringLiteral("Ergebnis"));
    ErgebnisEdit->setReadOnly(true);

    StellenwertSpinEdit = new SpinEdit(this);
    StellenwertSpinEdit->setObjectName(QStringLiteral("StellenwertSpinEdit"));
    StellenwertSpinEdit->setAccessibleName(QStringLiteral("Stellenwert"));
    StellenwertSpinEdit->setRange(kleinsteBasis, groessteBasis);
    StellenwertSpinEdit->setSingleStep(1);
    StellenwertSpinEdit->setValue(8);
    // The bounds as the field keeps them, so the tooltip never tells others.
    StellenwertSpinEdit->setToolTip(QStringLiteral("Stellenwert %1 bis %2 (%3)")
                                        .arg(StellenwertSpinEdit->minimum())
                                        .arg(StellenwertSpinEdit->maximum())
                                        .arg(tasten::stellenwert().tasten));

    // Alt+S goes to the base field; the caption still reads "Stellenwert:".
    Label1 = new QLabel(QStringLiteral("&Stellenwert:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(StellenwertSpinEdit);

    // No font of its own: the desktop's font at the desktop's size, which the layout scales to.
    outerSize = new OuterSize(this, designOuterSize);
    new ScreenFit(this, [this](qreal fitted) { skalieren(fitted); });

    setTabOrder(Zahl1Edit, Zahl2Edit);
    setTabOrder(Zahl2Edit, ErgebnisEdit);
    setTabOrder(ErgebnisEdit, StellenwertSpinEdit);
    verlaufEinrichten();

    for (const Befehl& befehl : befehle()) {
        connect(this->*befehl.knopf, &QAbstractButton::clicked, this,
                [this, &befehl] { ausfuehren(befehl); });
    }
    connect(StellenwertSpinEdit, &QSpinBox::valueChanged, this,
            [this] { StellenwertSpinEditChange(StellenwertSpinEdit); });
    // A mark names a character that is no digit of the base; of another base it may be one.
    connect(StellenwertSpinEdit, &QSpinBox::valueChanged, this,
            [this] { markierungenEntfernen(); });

    addShortcut(this, tasten::beenden().folgen.front(), [this] { close(); });
    openContextMenusByKeyboard(this);

    FormCreate(this);

    // The selection survives until the window is shown, so typing at once replaces the "0".
    Zahl1Edit->selectAll();
    Zahl1Edit->setFocus();
}

TQuadrivelmontaxierForm::~TQuadrivelmontaxierForm() {
    if (QuadrivelmontaxierForm == this) {
        QuadrivelmontaxierForm = nullptr;
    }
}

void TQuadrivelmontaxierForm::skalieren(qreal fitted) {
    factor = fitted;
    skalieren();
}

void TQuadrivelmontaxierForm::skalieren() {
    const QSize designed = scaled(designOuterSize, factor);
    const QRect room = screenRoom(this).available;
    if (room.isEmpty()) {
        outerSize->setOuter(designed);
    } else {
        // The designed area fits already. Where the window cannot place itself (Wayland), the
        // size alone keeps it within the screen.
        const QSize outer = designed.boundedTo(room.size());
        outerSize->setOuter(outer);
        if (windowPlacesItself()) {
            move(fittingPosition(pos(), outer, room));
        }
    }
    platzieren();
}

void TQuadrivelmontaxierForm::platzieren() {
    QList<Platz> plaetze{{Label1, entwurf::Label1},
                         {StellenwertSpinEdit, entwurf::StellenwertSpinEdit},
                         {Zahl1Edit, entwurf::Zahl1Edit, true},
                         {Zahl2Edit, entwurf::Zahl2Edit, true},
                         {ErgebnisEdit, entwurf::ErgebnisEdit, true}};
    for (const Befehl& befehl : befehle()) {
        plaetze.append({this->*befehl.knopf, befehl.entwurf});
    }
    placeControls(this, plaetze, true, factor);
}

void TQuadrivelmontaxierForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    platzieren();
}

void TQuadrivelmontaxierForm::ausfuehren(const Befehl& befehl) {
    letzterKnopf = this->*befehl.knopf;
    markierungenEntfernen();
    // The base field shows the base this command works in, not an unfinished "1" or nothing.
    StellenwertSpinEdit->showBase(stellenwert);
    const Rechnung rechnung =
        ausrechnen(befehl.rechenart, Zahl1Edit->text8(), Zahl2Edit->text8(), stellenwert);
    zahl1 = rechnung.zahl1;
    zahl2 = rechnung.zahl2;
    if (rechnung.gelesen) {
        // An emptied field reads as 0 from here on.
        Zahl1Edit->setText8(zahl1);
        Zahl2Edit->setText8(zahl2);
    }
    letzterAusgang = rechnung.ausgang;
    ErgebnisEdit->setText8(ausgangText(letzterAusgang));
    ergebnisBeschreiben();
    fehlerZeigen();
    eintragen(befehl.rechenart);
}

QList<QAbstractButton*> TQuadrivelmontaxierForm::befehlsKnoepfe() const {
    QList<QAbstractButton*> knoepfe;
    for (const Befehl& befehl : befehle()) {
        knoepfe.append(this->*befehl.knopf);
    }
    return knoepfe;
}

void TQuadrivelmontaxierForm::fehlerZeigen() {
    // Only where the check's message stands: "Division durch 0!" replaces it and says it all.
    if (!letzterAusgang.ist(Meldung::EingabeUnkorrekt)) {
        return;
    }
    for (Edit* field : {Zahl1Edit, Zahl2Edit}) {
        const QString reason = checkReason(field->text(), stellenwert);
        if (!reason.isEmpty()) {
            field->mark(reason);
        }
    }
    emit eingabeAbgelehnt(pruefung());
}

void TQuadrivelmontaxierForm::markierungenEntfernen() {
    Zahl1Edit->clearMark();
    Zahl2Edit->clearMark();
}

QStringList TQuadrivelmontaxierForm::pruefung() const {
    QStringList gruende;
    for (const Edit* field : {Zahl1Edit, Zahl2Edit}) {
        if (field->isMarked()) {
            gruende << field->accessibleName() + QStringLiteral(": ") + field->markReason();
        }
    }
    return gruende;
}

void TQuadrivelmontaxierForm::ergebnisBeschreiben() {
    // After every command, not on a change of text: the same digits are another number in
    // another base, and an unchanged text is not written again.
    ErgebnisEdit->setToolTip(ergebnisTooltip(letzterAusgang, verlaufHinweis));
    ErgebnisEdit->setAccessibleDescription(ergebnisBeschreibung(letzterAusgang));
}

std::function<void()> TQuadrivelmontaxierForm::fensterTaste(const QKeyEvent& event) {
    const int keys = event.keyCombination().toCombined();
    if (tasten::verlauf().trifft(keys)) {
        return [this] { verlaufAction->trigger(); };
    }
    if (tasten::beenden().trifft(keys)) {
        return [this] { close(); };
    }
    if (tasten::stellenwert().trifft(keys)) {
        return [this] { StellenwertSpinEdit->setFocus(Qt::ShortcutFocusReason); };
    }
    return {};
}

bool TQuadrivelmontaxierForm::event(QEvent* event) {
    // Taken as keys, so that Qt's shortcut map, which acts as soon as a key is pressed, leaves
    // them to arrive after the keys typed before them.
    if (event->type() == QEvent::ShortcutOverride &&
        fensterTaste(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TQuadrivelmontaxierForm::keyPressEvent(QKeyEvent* event) {
    if (const std::function<void()> taste = fensterTaste(*event)) {
        taste();
        return;
    }
    // The window's keys, Return, Enter and F1 come here from the focused control, which passes
    // them on, and not as shortcuts: Qt matches a shortcut as soon as its key is pressed, while
    // a screen reader that listens for keys holds the keys typed before it, which would reach
    // the fields only after the command. The screen reader's own keys are Return and Enter with
    // its modifier or on the keypad.
    for (const Befehl& befehl : befehle()) {
        SpeedButton* button = this->*befehl.knopf;
        if (button->isOwnKey(*event)) {
            button->clickByKey();
            return;
        }
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && tasten::wiederholen().trifft(event->key())) {
        wiederholen();
    } else if (plain && tasten::liste().trifft(event->key())) {
        tastenlisteZeigen(this, tastenliste(befehlsKnoepfe()));
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TQuadrivelmontaxierForm::wiederholen() {
    // Before the first command there is nothing to repeat. The repeat goes through the button,
    // so it is a click in every respect, its announcement included.
    if (letzterKnopf != nullptr) {
        letzterKnopf->click();
    }
}

void TQuadrivelmontaxierForm::FormCreate(QObject* /*Sender*/) {
    StellenwertSpinEditChange(StellenwertSpinEdit);
    Zahl1Edit->setMaxLength(operandLength);
    Zahl2Edit->setMaxLength(operandLength);
}

void TQuadrivelmontaxierForm::StellenwertSpinEditChange(QObject* /*Sender*/) {
    // value() never leaves the field's bounds, so the arithmetic always sees a base of 2..10.
    stellenwert = StellenwertSpinEdit->value();
}
