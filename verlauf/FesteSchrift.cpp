// SPDX-License-Identifier: GPL-3.0-or-later
#include "FesteSchrift.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

bool festeBreite(const QFont& font) {
    return QFontInfo(font).fixedPitch();
}

// The family alone, so that the size stays the window's and follows its changes.
QFont nurFamilie(const QFont& font) {
    QFont familie;
    familie.setFamily(QFontInfo(font).family());
    return familie;
}

} // namespace

// The desktop's fixed font where it really is fixed-pitch (a desktop may name a proportional
// one), else the fixed-pitch family the system gives for Qt's hints, else any it has.
QFont festeSchrift() {
    QFont typewriter;
    typewriter.setStyleHint(QFont::TypeWriter);
    QFont monospace(QStringLiteral("Monospace"));
    monospace.setStyleHint(QFont::Monospace);
    for (const QFont& kandidat :
         {QFontDatabase::systemFont(QFontDatabase::FixedFont), typewriter, monospace}) {
        if (festeBreite(kandidat)) {
            return nurFamilie(kandidat);
        }
    }
    for (const QString& familie : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(familie)) {
            return nurFamilie(QFont(familie));
        }
    }
    return nurFamilie(typewriter);
}
