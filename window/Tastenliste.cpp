// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastenliste.h"

#include "Tasten.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

QString tastenliste(const QList<QAbstractButton*>& befehle) {
    QStringList zeilen;
    for (const QAbstractButton* befehl : befehle) {
        zeilen << befehl->accessibleDescription() + QStringLiteral(": ") + befehl->accessibleName();
    }
    for (const Taste& taste : tasten::alle()) {
        zeilen << taste.listenzeile();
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
