// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastenliste.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace tasten {

Taste wiederholen() {
    return {QStringLiteral("Eingabetaste"), QStringLiteral("letzten Befehl wiederholen")};
}

Taste stellenwert() {
    return {QStringLiteral("Alt+S"), QStringLiteral("Stellenwert")};
}

Taste beenden() {
    return {QStringLiteral("Strg+Q"), QStringLiteral("beenden")};
}

} // namespace tasten

QString tastenliste(const QList<QAbstractButton*>& befehle) {
    QStringList zeilen;
    for (const QAbstractButton* befehl : befehle) {
        zeilen << Taste{befehl->accessibleDescription(), befehl->accessibleName()}.zeile();
    }
    for (const Taste& taste : {
             tasten::wiederholen(),
             tasten::stellenwert(),
             Taste{QStringLiteral("Strg+H"), QStringLiteral("Verlauf öffnen und schließen")},
             Taste{QStringLiteral("Alt+1, Alt+2 im Verlauf"),
                   QStringLiteral("Eintrag als Zahl 1, als Zahl 2")},
             Taste{QStringLiteral("Entf im Verlauf"), QStringLiteral("Eintrag löschen")},
             Taste{QStringLiteral("F1"), QStringLiteral("diese Liste")},
             tasten::beenden(),
         }) {
        zeilen << taste.zeile();
    }
    return zeilen.join(u'\n');
}

void tastenlisteZeigen(QWidget* window, const QString& liste) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tasten"), liste,
                                QMessageBox::NoButton, window);
    QPushButton* schliessen = box->addButton(QStringLiteral("Schließen"), QMessageBox::RejectRole);
    box->setDefaultButton(schliessen);
    box->setEscapeButton(schliessen);
    box->setObjectName(QStringLiteral("Tastenliste"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
