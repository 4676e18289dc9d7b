// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehle.h"

#include "Layout.h"
#include "QuadrivelmontaxierUnit.h"

// Ties each arithmetic operation to its button, sign, wording and key in one constant table, whose
// rows name the button as a member of the form class, so a form object is needed to reach the
// button itself.
const std::array<Befehl, 4>& befehle() {
    using Form = TQuadrivelmontaxierForm;
    // The size is part of the return type too: a fifth row compiles only once both say 5.
    static const std::array<Befehl, 4> alle{{
        {Rechenart::Summe, "PlusSpeedButton", &Form::PlusSpeedButton, entwurf::PlusSpeedButton,
         Rechenzeichen::plus, u"Summe", Qt::Key_Plus, u"Plus"},
        {Rechenart::Differenz, "MinusSpeedButton", &Form::MinusSpeedButton,
         entwurf::MinusSpeedButton, Rechenzeichen::minus, u"Differenz", Qt::Key_Minus, u"Minus"},
        {Rechenart::Produkt, "MalSpeedButton", &Form::MalSpeedButton, entwurf::MalSpeedButton,
         Rechenzeichen::mal, u"Produkt", Qt::Key_Asterisk, u"*"},
        {Rechenart::Quotient, "DurchSpeedButton", &Form::DurchSpeedButton,
         entwurf::DurchSpeedButton, Rechenzeichen::durch, u"Quotient mit Rest", Qt::Key_Slash,
         u"/"},
    }};
    // Static storage keeps this reference valid after the return.
    return alle;
}
