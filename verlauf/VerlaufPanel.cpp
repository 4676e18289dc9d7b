// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPanel.h"

#include "RechenwegMemo.h"

#include "RememberedSizes.h"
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

QString latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

TVerlaufPanel::TVerlaufPanel(QWidget* parent) : QWidget(parent), wartenderHinweis(leerHinweis) {
    setObjectName(QStringLiteral("VerlaufPanel"));
}

void TVerlaufPanel::setVisible(bool visible) {
    if (visible && !aufgebaut()) {
        aufbauen();
    }
    QWidget::setVisible(visible);
}

// What a command pays while the panel was never open is an entry in the deque: the controls, the
// list's items and the working's fixed font wait until the panel first shows, which the start
// would pay for otherwise.
void TVerlaufPanel::aufbauen() {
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

    befehl(QStringLiteral("Ergebnis kopieren"), QKeySequence::Copy, QStringLiteral("Strg+C"),
           [this] { kopieren(); });
    befehl(QStringLiteral("Als Zahl 1"), QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("Alt+1"),
           [this] { uebernehmen(1); });
    befehl(QStringLiteral("Als Zahl 2"), QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("Alt+2"),
           [this] { uebernehmen(2); });
    befehl(QStringLiteral("Eintrag löschen"), QKeySequence(Qt::Key_Delete), QStringLiteral("Entf"),
           [this] { loeschen(); });
    auto* trenner = new QAction(VerlaufListBox);
    trenner->setSeparator(true);
    VerlaufListBox->addAction(trenner);
    befehl(QStringLiteral("Verlauf leeren …"), {}, {}, [this] { leeren(); });
    VerlaufListBox->setToolTip(tastenHilfe.join(u'\n'));

    for (const Eintrag& eintrag : liste) {
        VerlaufListBox->addItem(listenEintrag(eintrag));
    }
    if (!liste.empty()) {
        VerlaufListBox->setCurrentRow(0);
    }
    hinweisZeigen(wartenderHinweis);
    connect(VerlaufListBox, &QListWidget::currentRowChanged, this,
            &TVerlaufPanel::auswahlGeaendert);
    emit gebaut();
}

QAction* TVerlaufPanel::befehl(const QString& text, const QKeySequence& keys,
                               const QString& keyName, const std::function<void()>& ausfuehren) {
    auto* action = new QAction(VerlaufListBox);
    if (keyName.isEmpty()) {
        action->setText(text);
    } else {
        // The menu shows what follows the tab as the key, in German as the window names keys.
        action->setText(text + u'\t' + keyName);
        action->setShortcut(keys);
        tastenHilfe.append(keyName + QStringLiteral(": ") + text);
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

QListWidgetItem* TVerlaufPanel::listenEintrag(const Eintrag& eintrag) {
    auto* item = new QListWidgetItem(eintragText(eintrag));
    item->setData(Qt::AccessibleTextRole, eintragGesprochen(eintrag));
    return item;
}

void TVerlaufPanel::hinzufuegen(const Eintrag& eintrag) {
    const bool neu = liste.empty() || liste.front() != eintrag;
    if (neu) {
        liste.push_front(eintrag);
    }
    const bool voll = liste.size() > hoechstens;
    if (voll) {
        liste.pop_back();
    }
    if (!aufgebaut()) {
        // The first entry is the selected one, as the list will show it.
        wartenderHinweis.clear();
        return;
    }
    if (neu) {
        VerlaufListBox->insertItem(0, listenEintrag(eintrag));
        if (voll) {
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
    const int zeile = aufgebaut() ? VerlaufListBox->currentRow() : 0;
    if (zeile < 0 || zeile >= static_cast<int>(liste.size())) {
        return std::nullopt;
    }
    return liste[static_cast<std::size_t>(zeile)];
}

void TVerlaufPanel::hinweisZeigen(const QString& text) {
    if (!aufgebaut()) {
        wartenderHinweis = text;
        return;
    }
    HinweisLabel->setText(text);
    HinweisLabel->setVisible(!text.isEmpty());
}

void TVerlaufPanel::kopieren() {
    if (const std::optional<Eintrag> eintrag = gewaehlt()) {
        QGuiApplication::clipboard()->setText(latin1(eintrag->ergebnis));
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
    if (!aufgebaut()) {
        wartenderHinweis = leerHinweis;
        return;
    }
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
