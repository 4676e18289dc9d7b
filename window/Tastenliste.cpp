// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastenliste.h"

#include "Tasten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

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

namespace {

std::function<QString(const QString&)>& sprechweise() {
    static std::function<QString(const QString&)> gesprochen;
    return gesprochen;
}

} // namespace

void tastenlisteSprechweise(const std::function<QString(const QString&)>& gesprochen) {
    sprechweise() = gesprochen;
}

void tastenlisteZeigen(QWidget* window, const QString& liste) {
    auto* dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("Tastenliste"));
    dialog->setWindowTitle(QStringLiteral("Tasten"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    // A list rather than a message: a screen reader reads a message whole, in one breath, and a
    // list line by line, as the arrow keys move.
    auto* zeilen = new QListWidget(dialog);
    zeilen->setObjectName(QStringLiteral("TastenListe"));
    zeilen->setAccessibleName(QStringLiteral("Tasten"));
    for (const QString& zeile : liste.split(u'\n')) {
        auto* item = new QListWidgetItem(zeile, zeilen);
        if (sprechweise()) {
            item->setData(Qt::AccessibleTextRole, sprechweise()(zeile));
        }
    }
    zeilen->setCurrentRow(0);
    // As wide as its longest line and as high as all of them, so nothing needs scrolling.
    zeilen->setMinimumWidth(zeilen->sizeHintForColumn(0) + 2 * zeilen->frameWidth() + 8);
    zeilen->setMinimumHeight(zeilen->sizeHintForRow(0) * zeilen->count() +
                             2 * zeilen->frameWidth());

    auto* knoepfe = new QDialogButtonBox(dialog);
    QPushButton* schliessen =
        knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setAutoDefault(false);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(zeilen);
    layout->addWidget(knoepfe);
    zeilen->setFocus();
    // Back to the window and the control the list was asked for from, which not every desktop
    // (nor Qt on its own) activates again once the dialog is gone.
    QObject::connect(dialog, &QDialog::finished, window,
                     [window, zurueck = QPointer<QWidget>(QApplication::focusWidget())] {
                         window->activateWindow();
                         if (zurueck != nullptr) {
                             zurueck->setFocus();
                         }
                     });
    // Escape rejects, and closes the dialog.
    dialog->open();
}
