// SPDX-License-Identifier: GPL-3.0-or-later
#include "FesteSchrift.h"

#include <QFontDatabase>
#include <QStringList>

// Only the family is set, so the size stays the window's and follows its changes.
QFont festeSchrift() {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont family;
    family.setFamilies(fixed.families().isEmpty() ? QStringList{fixed.family()} : fixed.families());
    family.setStyleHint(QFont::TypeWriter);
    family.setFixedPitch(true);
    return family;
}
