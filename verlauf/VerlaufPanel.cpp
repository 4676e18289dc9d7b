// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPanel.h"

#include "RechenwegMemo.h"

#include "EightBit.h"
#include "RememberedSizes.h"
#include "Tasten.h"
#include "Wortlaut.h"
#include "ZeilenMemo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString leerHinweis = QStringLiteral("Der Verlauf ist leer.");

} // namespace

TVerlaufPanel::TVerlaufPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VerlaufPanel"));

    HinweisLabel = new QLabel(leerHinweis, this);
    HinweisLabel->setObjectName(QStringLiteral("HinweisLabel"));
    HinweisLabel->setWordWrap(true);

    VerlaufListBox = new QListWidget(this);
    VerlaufListBox->setObjectName(QStringLiteral("VerlaufListBox"));
    VerlaufListBox->setAccessibleName(QStringLiteral("Verlauf"));
    VerlaufListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Blanks are the only break points of an entry, and no number in it is wider than the panel.
    VerlaufListBox->setWordWrap(true);
    VerlaufListBox->setItemDelegate(new RememberedSizes(VerlaufListBox));
    VerlaufListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VerlaufListBox->setContextMenuPolicy(Qt::ActionsContextMenu);

    BasenMemo = new ZeilenMemo(this);
    BasenMemo->setObjectName(QStringLiteral("BasenMemo"));
    BasenMemo->setAccessibleName(QStringLiteral("Alle Basen"));

    Texte = new QSplitter(Qt::Vertical, this);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setChildrenCollapsible(false);
    Texte->addWidget(VerlaufListBox);
    Texte->addWidget(BasenMemo);

    RechenwegMemo = new TRechenwegMemo(this);
    Texte->addWidget(RechenwegMemo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HinweisLabel);
    layout->addWidget(Texte, 1);

    befehl(tasten::kopieren(), [this] { kopieren(); });
    befehl(tasten::alsZahl1(), [this] { uebernehmen(1); });
    befehl(tasten::alsZahl2(), [this] { uebernehmen(2); });
    befehl(tasten::loeschen(), [this] { loeschen(); });
    auto* trenner = new QAction(VerlaufListBox);
    trenner->setSeparator(true);
    VerlaufListBox->addAction(trenner);
    // No key: it asks first, and a menu entry is enough for what is done so rarely.
    befehl({QString(), QStringLiteral("Verlauf leeren …"), {}}, [this] { leeren(); });
    VerlaufListBox->setToolTip(tastenHilfe.join(u'\n'));

    connect(VerlaufListBox, &QListWidget::currentRowChanged, this,
            &TVerlaufPanel::auswahlGeaendert);
}

QAction* TVerlaufPanel::befehl(const Taste& taste, const std::function<void()>& ausfuehren) {
    auto* action = new QAction(VerlaufListBox);
    if (taste.folgen.isEmpty()) {
        action->setText(taste.bedeutung);
    } else {
        // The menu shows what follows the tab as the key, in German as the window names keys.
        action->setText(taste.bedeutung + u'\t' + taste.tasten);
        action->setShortcut(taste.folgen.front());
        tastenHilfe.append(taste.zeile());
    }
    // Only while the list has the focus: elsewhere Ctrl+C and Delete are the fields' own.
    action->setShortcutContext(Qt::WidgetShortcut);
    VerlaufListBox->addAction(action);
    connect(action, &QAction::triggered, this, ausfuehren);
    return action;
}

void TVerlaufPanel::uebernehmen(int nummer) {
    if (const std::optional<Eintrag> eintrag = gewaehlt()) {
        emit alsZahl(nummer, *eintrag);
    }
}

void TVerlaufPanel::hinzufuegen(const Eintrag& eintrag) {
    if (liste.empty() || liste.front() != eintrag) {
        liste.push_front(eintrag);
        auto* item = new QListWidgetItem(eintragText(eintrag));
        item->setData(Qt::AccessibleTextRole, eintragGesprochen(eintrag));
        VerlaufListBox->insertItem(0, item);
        if (liste.size() > hoechstens) {
            liste.pop_back();
            delete VerlaufListBox->takeItem(VerlaufListBox->count() - 1);
        }
    }
    {
        // Quietly: a screen reader presents every selection in the list, wherever the focus is,
        // and a command's outcome is announced already.
        const QSignalBlocker quiet(VerlaufListBox->selectionModel());
        VerlaufListBox->setCurrentRow(0);
    }
    VerlaufListBox->viewport()->update();
    VerlaufListBox->scrollToTop();
    auswahlGeaendert();
}

std::optional<Eintrag> TVerlaufPanel::gewaehlt() const {
    const int zeile = VerlaufListBox->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(liste.size())) {
        return std::nullopt;
    }
    return liste[static_cast<std::size_t>(zeile)];
}

void TVerlaufPanel::hinweisZeigen(const QString& text) {
    HinweisLabel->setText(text);
    HinweisLabel->setVisible(!text.isEmpty());
}

void TVerlaufPanel::kopieren() {
    if (const std::optional<Eintrag> eintrag = gewaehlt()) {
        QGuiApplication::clipboard()->setText(fromEightBit(ergebnistext(eintrag->ergebnis)));
    }
}

void TVerlaufPanel::loeschen() {
    const int zeile = VerlaufListBox->currentRow();
    if (zeile < 0) {
        return;
    }
    liste.erase(liste.begin() + zeile);
    delete VerlaufListBox->takeItem(zeile);
    // The entry below moves up into the deleted one's place and stays selected.
    VerlaufListBox->setCurrentRow(std::min(zeile, VerlaufListBox->count() - 1));
    auswahlGeaendert();
}

void TVerlaufPanel::leeren() {
    if (liste.empty()) {
        return;
    }
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Verlauf leeren"),
                      QStringLiteral("Alle %1 Einträge des Verlaufs löschen?").arg(liste.size()),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(QStringLiteral("Leeren"), QMessageBox::AcceptRole);
    QPushButton* nein = frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() == ja) {
        alleEntfernen();
    }
}

void TVerlaufPanel::alleEntfernen() {
    liste.clear();
    VerlaufListBox->clear();
    auswahlGeaendert();
}

void TVerlaufPanel::auswahlGeaendert() {
    hinweisZeigen(liste.empty() ? leerHinweis : QString());
    auswahlVeraltet = true;
    // Closed, the panel shows nothing, so a command pays nothing for the lines.
    if (isVisible()) {
        auswahlZeigen();
    }
}

void TVerlaufPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (auswahlVeraltet) {
        auswahlZeigen();
    }
}

void TVerlaufPanel::auswahlZeigen() {
    auswahlVeraltet = false;
    const std::optional<Eintrag> eintrag = gewaehlt();
    BasenMemo->zeigen(eintrag ? basenZeilen(*eintrag) : QList<MemoZeile>{});
    if (eintrag) {
        RechenwegMemo->zeigen(eintrag->zahl1, eintrag->zahl2, eintrag->rechenart, eintrag->basis);
    } else {
        RechenwegMemo->leeren();
    }
}
