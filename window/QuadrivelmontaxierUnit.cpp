#include "QuadrivelmontaxierUnit.h"

#include "Announcement.h"
#include "ButtonPictures.h"
#include "Edit.h"
#include "EditAccessibility.h"
#include "OuterSize.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "WindowAccessibility.h"
#include "WindowIcon.h"

#include "counting.h"
#include "operations.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QString>

#include <algorithm>

TQuadrivelmontaxierForm* QuadrivelmontaxierForm = nullptr;
std::string zahl1;
std::string zahl2;

namespace {

constexpr int operandLength = 20;

QFont formFont() {
    const QString wanted = QStringLiteral("MS Sans Serif");
    QFont font(wanted);
    font.setPointSize(8);
    // Font matching always finds some font; only the named one has the intended metrics.
    if (QFontInfo(font).family().compare(wanted, Qt::CaseInsensitive) != 0) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSize(8);
    }
    return font;
}

Edit* makeEdit(QWidget* parent, const char* name, const QString& spokenName, QRect geometry) {
    auto* edit = new Edit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(spokenName);
    edit->setGeometry(geometry);
    return edit;
}

SpeedButton* makeButton(QWidget* parent, const char* name, Rechenzeichen zeichen,
                        const QString& title, Qt::Key key, const QString& keyName, int left) {
    auto* button = new SpeedButton(buttonPicture(zeichen), title, key, keyName, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 136, 23, 22);
    return button;
}

} // namespace

TQuadrivelmontaxierForm::TQuadrivelmontaxierForm(QWidget* parent) : QWidget(parent) {
    QuadrivelmontaxierForm = this;
    reportCalculatorAsWindow();
    setObjectName(QStringLiteral("QuadrivelmontaxierForm"));
    setWindowTitle(QStringLiteral("Quadrivelmontaxier"));
    setWindowIcon(calculatorIcon());
    setFont(formFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    move(189, 114);
    new OuterSize(this, QSize(227, 276));

    Zahl1Edit = makeEdit(this, "Zahl1Edit", QStringLiteral("Zahl 1"), QRect(40, 56, 121, 21));
    Zahl1Edit->setMaxLength(operandLength);
    Zahl1Edit->setText(QStringLiteral("0"));
    Zahl2Edit = makeEdit(this, "Zahl2Edit", QStringLiteral("Zahl 2"), QRect(40, 96, 121, 21));
    Zahl2Edit->setMaxLength(operandLength);
    Zahl2Edit->setText(QStringLiteral("0"));

    PlusSpeedButton = makeButton(this, "PlusSpeedButton", Rechenzeichen::plus,
                                 QStringLiteral("Summe"), Qt::Key_Plus, QStringLiteral("Plus"), 40);
    MinusSpeedButton =
        makeButton(this, "MinusSpeedButton", Rechenzeichen::minus, QStringLiteral("Differenz"),
                   Qt::Key_Minus, QStringLiteral("Minus"), 72);
    MalSpeedButton =
        makeButton(this, "MalSpeedButton", Rechenzeichen::mal, QStringLiteral("Produkt"),
                   Qt::Key_Asterisk, QStringLiteral("*"), 104);
    DurchSpeedButton =
        makeButton(this, "DurchSpeedButton", Rechenzeichen::durch,
                   QStringLiteral("Quotient mit Rest"), Qt::Key_Slash, QStringLiteral("/"), 136);

    ErgebnisEdit =
        makeEdit(this, "ErgebnisEdit", QStringLiteral("Ergebnis"), QRect(40, 184, 121, 21));
    ErgebnisEdit->setReadOnly(true);

    StellenwertSpinEdit = new SpinEdit(this);
    StellenwertSpinEdit->setObjectName(QStringLiteral("StellenwertSpinEdit"));
    StellenwertSpinEdit->setAccessibleName(QStringLiteral("Stellenwert"));
    StellenwertSpinEdit->setGeometry(80, 12, 49, 22);
    StellenwertSpinEdit->setRange(2, 10);
    StellenwertSpinEdit->setSingleStep(1);
    StellenwertSpinEdit->setValue(8);

    Label1 = new QLabel(QStringLiteral("Stellenwert:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(StellenwertSpinEdit);
    // Wider than 55 only when the fallback font needs it, so the caption is never cut; such a
    // caption starts further left rather than running into the base field.
    const int labelWidth = std::max(55, Label1->sizeHint().width());
    const int labelLeft = std::max(0, std::min(16, 80 - 4 - labelWidth));
    Label1->setGeometry(labelLeft, 16, labelWidth, 13);

    setTabOrder(Zahl1Edit, Zahl2Edit);
    setTabOrder(Zahl2Edit, ErgebnisEdit);
    setTabOrder(ErgebnisEdit, StellenwertSpinEdit);

    connect(PlusSpeedButton, &QAbstractButton::clicked, this,
            [this] { PlusSpeedButtonClick(PlusSpeedButton); });
    connect(MinusSpeedButton, &QAbstractButton::clicked, this,
            [this] { MinusSpeedButtonClick(MinusSpeedButton); });
    connect(MalSpeedButton, &QAbstractButton::clicked, this,
            [this] { MalSpeedButtonClick(MalSpeedButton); });
    connect(DurchSpeedButton, &QAbstractButton::clicked, this,
            [this] { DurchSpeedButtonClick(DurchSpeedButton); });
    connect(StellenwertSpinEdit, &QSpinBox::valueChanged, this,
            [this] { StellenwertSpinEditChange(StellenwertSpinEdit); });

    // For screen readers: every outcome spoken, and the shortcuts told in the operand fields.
    announceOutcomes(this, {PlusSpeedButton, MinusSpeedButton, MalSpeedButton, DurchSpeedButton},
                     ErgebnisEdit);
    describeCommandKeys({Zahl1Edit, Zahl2Edit},
                        {PlusSpeedButton, MinusSpeedButton, MalSpeedButton, DurchSpeedButton});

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

void TQuadrivelmontaxierForm::FormCreate(QObject* /*Sender*/) {
    StellenwertSpinEditChange(StellenwertSpinEdit);
    Zahl1Edit->setMaxLength(operandLength);
    Zahl2Edit->setMaxLength(operandLength);
}

void TQuadrivelmontaxierForm::StellenwertSpinEditChange(QObject* /*Sender*/) {
    // value() never leaves the field's bounds, so the arithmetic always sees a base of 2..10.
    stellenwert = StellenwertSpinEdit->value();
}

bool TQuadrivelmontaxierForm::zahleneinlesen() {
    zahl1 = Zahl1Edit->text8();
    zahl2 = Zahl2Edit->text8();
    if (!(zahlgueltig(zahl1) && zahlgueltig(zahl2))) {
        ErgebnisEdit->setText8("Eingabe unkorrekt");
        return false;
    }
    // An emptied field passes the check and reads as 0 from here on.
    zahl1 = nullenweg(zahl1);
    zahl2 = nullenweg(zahl2);
    Zahl1Edit->setText8(zahl1);
    Zahl2Edit->setText8(zahl2);
    return true;
}

bool TQuadrivelmontaxierForm::ergpositiv() {
    bool positiv = true;
    if (zahl2.size() > zahl1.size()) {
        positiv = false;
    }
    // Equal lengths: comparing the characters compares the values.
    if (zahl2.size() == zahl1.size() && zahl2 > zahl1) {
        positiv = false;
    }
    if (!positiv) {
        ErgebnisEdit->setText8("Zahl 2 > Zahl 1");
    }
    return positiv;
}

void TQuadrivelmontaxierForm::PlusSpeedButtonClick(QObject* /*Sender*/) {
    if (!zahleneinlesen()) {
        return;
    }
    ErgebnisEdit->setText8(summe(zahl1, zahl2));
}

void TQuadrivelmontaxierForm::MinusSpeedButtonClick(QObject* /*Sender*/) {
    if (!zahleneinlesen()) {
        return;
    }
    if (!ergpositiv()) {
        return;
    }
    ErgebnisEdit->setText8(differenz(zahl1, zahl2));
}

void TQuadrivelmontaxierForm::MalSpeedButtonClick(QObject* /*Sender*/) {
    if (!zahleneinlesen()) {
        return;
    }
    ErgebnisEdit->setText8(produkt(zahl1, zahl2));
}

void TQuadrivelmontaxierForm::DurchSpeedButtonClick(QObject* /*Sender*/) {
    if (zahleneinlesen() && nullenweg(zahl2) != "0") {
        ErgebnisEdit->setText8(quotient(zahl1, zahl2));
    }
    // Also after a failed check: zahl2 then holds the raw text, and a second field of nothing
    // but zeros (or nothing at all) reports the division by zero instead of the bad input.
    if (nullenweg(zahl2) == "0") {
        ErgebnisEdit->setText8("Division durch 0!");
    }
}
