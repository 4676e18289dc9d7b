// SPDX-License-Identifier: GPL-3.0-or-later
// The four commands, one row each. Whatever the window builds, places, connects, lists and says
// of a command is read from here, so a command is added or changed in one row.
#pragma once

#include "ButtonPictures.h"

#include "rechenart.h"

#include <QRect>
#include <QString>

#include <array>

class SpeedButton;
class TQuadrivelmontaxierForm;

struct Befehl {
    Rechenart rechenart;
    const char* knopfName; // the button's name in the design
    SpeedButton* TQuadrivelmontaxierForm::*knopf;
    QRect entwurf;              // the button's rectangle as designed
    Rechenzeichen bild;         // the sign its picture shows
    const char16_t* name;       // its name, as a screen reader says it
    Qt::Key taste;              // its key, with Ctrl
    const char16_t* tastenName; // that key as written after "Strg+"
};

const std::array<Befehl, 4>& befehle();
