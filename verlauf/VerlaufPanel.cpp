// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPanel.h"

#include "ActionKeys.h"
#include "EightBit.h"
#include "Leerlauf.h"
#include "RechenwegMemo.h"
#include "RememberedSizes.h"
#include "Tasten.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufPruefen.h"
#include "Wortlaut.h"
#include "ZeilenMemo.h"

#include "counting.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

const QString leerHinweis = QStringLiteral("Der Verlauf ist leer.");
// Where an item keeps which entry of the run it shows.
constexpr int nummerRolle = Qt::UserRole;

} // namespace

TVerlaufPanel::TVerlaufPanel(QWidget* parent)
    : QWidget(parent), Aufteilung(new VerlaufAufteilung(this)), wartenderHinweis(leerHinweis) {
    setObjectName(QStringLiteral("VerlaufPanel"));
}

void TVerlaufPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Aufteilung->groesseGeaendert();
}

void TVerlaufPanel::setVisible(bool visible) {
    if (visible && !aufgebaut()) {
        aufbauen();
    }
    if (!visible && aufgebaut()) {
        // Closed, the panel shows nothing next.
        vorbereitungAbbrechen();
    }
    QWidget::setVisible(visible);
    if (visible && auswahlVeraltet) {
        // Before its window maps, so that the window's size can follow the texts.
        auswahlZeigen();
    }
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
    // A list of items of different heights lays out every item again for each one put on top;
    // in batches, the first ones, which show, are laid out at once and the rest once the window
    // is idle.
    VerlaufListBox->setLayoutMode(QListView::Batched);
    // The window is the user's to resize, and the entries wrap anew at the list's width.
    VerlaufListBox->setResizeMode(QListView::Adjust);
    VerlaufListBox->setBatchSize(50);
    VerlaufListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VerlaufListBox->setContextMenuPolicy(Qt::ActionsContextMenu);

    BasenMemo = new ZeilenMemo(this);
    BasenMemo->setObjectName(QStringLiteral("BasenMemo"));
    BasenMemo->setAccessibleName(QStringLiteral("Alle Basen"));

    Aufteilung->spaltenBauen(VerlaufListBox, BasenMemo);
    RechenwegMemo = new TRechenwegMemo(this);
    UmrechnungswegMemo = new TUmrechnungswegMemo(this);
    Pruefen = new TVerlaufPruefen(this, RechenwegMemo);
    Aufteilung->einrichten({HinweisLabel, UmrechnungswegMemo, RechenwegMemo, Pruefen});
    connect(BasenMemo, &QPlainTextEdit::cursorPositionChanged, this, &TVerlaufPanel::zielGeaendert);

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
    runActionsAsKeys(VerlaufListBox);

    // The newest entry has the latest count.
    qulonglong nummer = liste.hinzugefuegt();
    for (const Eintrag& eintrag : liste) {
        VerlaufListBox->addItem(listenEintrag(eintrag, nummer--));
    }
    if (!liste.empty()) {
        VerlaufListBox->setCurrentRow(0);
    }
    hinweisZeigen(wartenderHinweis);
    connect(VerlaufListBox, &QListWidget::currentRowChanged, this,
            &TVerlaufPanel::auswahlGeaendert);
    // The list's rows are painted with every selection, in the pass that paints the texts.
    VerlaufListBox->viewport()->installEventFilter(this);
    leerlauf = new Leerlauf(this, [this] { return isVisible(); });
    connect(leerlauf, &Leerlauf::erledigt, this, &TVerlaufPanel::vorbereitet);
    emit gebaut();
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

QListWidgetItem* TVerlaufPanel::listenEintrag(const Eintrag& eintrag, qulonglong nummer) {
    auto* item = new QListWidgetItem(eintragText(eintrag));
    item->setData(Qt::AccessibleTextRole, eintragGesprochen(eintrag));
    item->setData(nummerRolle, nummer);
    return item;
}

void TVerlaufPanel::hinzufuegen(const Eintrag& eintrag) {
    const auto [neu, voll] = liste.hinzufuegen(eintrag);
    if (!aufgebaut()) {
        // The first entry is the selected one, as the list will show it.
        wartenderHinweis.clear();
        return;
    }
    if (neu) {
        VerlaufListBox->insertItem(0, listenEintrag(eintrag, liste.hinzugefuegt()));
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
        QGuiApplication::clipboard()->setText(fromEightBit(ergebnistext(eintrag->ergebnis)));
        emit kopiert(*eintrag);
    }
}

void TVerlaufPanel::loeschen() {
    const int zeile = VerlaufListBox->currentRow();
    if (zeile < 0) {
        return;
    }
    const Eintrag weg = liste.entfernen(static_cast<std::size_t>(zeile));
    {
        // Quietly: a screen reader would present the newly selected entry before it hears what
        // was deleted, which geloescht tells first.
        const QSignalBlocker quiet(VerlaufListBox->selectionModel());
        delete VerlaufListBox->takeItem(zeile);
        // The entry below moves up into the deleted one's place and stays selected.
        VerlaufListBox->setCurrentRow(std::min(zeile, VerlaufListBox->count() - 1));
    }
    VerlaufListBox->viewport()->update();
    auswahlGeaendert();
    emit geloescht(weg);
}

void TVerlaufPanel::leeren() {
    if (liste.empty()) {
        return;
    }
    // While the question is open, commands still come, from a screen reader's press of a button
    // for one, which no dialog holds back; their entries were not named.
    const qulonglong genannt = liste.hinzugefuegt();
    const QString wieviele =
        liste.size() == 1
            ? QStringLiteral("Den einen Eintrag des Verlaufs löschen?")
            : QStringLiteral("Alle %1 Einträge des Verlaufs löschen?").arg(liste.size());
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Verlauf leeren"), wieviele,
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(QStringLiteral("Leeren"), QMessageBox::AcceptRole);
    QPushButton* nein = frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) {
        return;
    }
    for (int zeile = VerlaufListBox->count() - 1; zeile >= 0; --zeile) {
        if (VerlaufListBox->item(zeile)->data(nummerRolle).toULongLong() <= genannt) {
            liste.entfernen(static_cast<std::size_t>(zeile));
            delete VerlaufListBox->takeItem(zeile);
        }
    }
    // What stays came since, the newest first, selected as a new entry is.
    if (!liste.empty()) {
        VerlaufListBox->setCurrentRow(0);
    }
    auswahlGeaendert();
    emit geleert();
}

void TVerlaufPanel::alleEntfernen() {
    liste.leeren();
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
    } else {
        // Opened again at the size it had, the panel gets no resize that would decide whether
        // the working stands beside the column.
        Aufteilung->aufteilen();
    }
}

qulonglong TVerlaufPanel::gewaehlteNummer() const {
    return VerlaufListBox->currentItem()->data(nummerRolle).toULongLong();
}

void TVerlaufPanel::auswahlZeigen() {
    auswahlVeraltet = false;
    vorbereitungAbbrechen();
    const std::optional<Eintrag> eintrag = gewaehlt();
    const EintragsTexte::Zeilen* zeilen =
        eintrag ? &gemacht.zeilenVon(*eintrag, gewaehlteNummer()) : nullptr;
    const QString basenVorher = BasenMemo->toPlainText();
    zielWirdGesetzt = true;
    BasenMemo->zeigen(zeilen != nullptr ? zeilen->basen : QList<MemoZeile>{});
    zielWirdGesetzt = false;
    // Bases written anew put their caret on the target's line; unchanged, they keep the caret and
    // selection the user left there, and the way follows that line.
    zielSetzen(BasenMemo->toPlainText() != basenVorher);
    if (zeilen != nullptr) {
        RechenwegMemo->zeigen(zeilen->rechenweg);
    } else {
        RechenwegMemo->leeren();
    }
    Pruefen->eintragZeigen(eintrag);
    emit bedarfGeaendert();
    Aufteilung->aufteilen();
    vorbereitungFaellig = zeilen != nullptr;
}

bool TVerlaufPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && vorbereitungFaellig) {
        // The timer fires once the pass that paints the selection is over.
        vorbereitungFaellig = false;
        vorbereitungPlanen();
    }
    return QWidget::eventFilter(watched, event);
}

void TVerlaufPanel::vorbereitungAbbrechen() {
    vorbereitungFaellig = false;
    if (leerlauf != nullptr) {
        leerlauf->abbrechen();
    }
}

void TVerlaufPanel::vorbereitungPlanen() {
    std::deque<std::function<void()>> stuecke;
    const int zeile = VerlaufListBox->currentRow();
    // Below first: the list is newest first, and one walks it from the top.
    for (const int neben : {zeile + 1, zeile - 1}) {
        if (neben < 0 || neben >= VerlaufListBox->count()) {
            continue;
        }
        const Eintrag eintrag = liste[static_cast<std::size_t>(neben)];
        const qulonglong nummer = VerlaufListBox->item(neben)->data(nummerRolle).toULongLong();
        // Each piece finds what the one before it left, or works it out again if that is gone.
        stuecke.emplace_back([this, eintrag, nummer] { gemacht.zeilenVon(eintrag, nummer); });
        // The way into the base the caret will go to, as the user's choice stands now.
        stuecke.emplace_back([this, eintrag, nummer] {
            gemacht.wegVon(eintrag, nummer, umrechnungsziel.fuer(eintrag));
        });
        stuecke.emplace_back([this, eintrag, nummer] {
            BasenMemo->vorbereiten(gemacht.zeilenVon(eintrag, nummer).basen);
        });
        stuecke.emplace_back([this, eintrag, nummer] {
            RechenwegMemo->vorbereiten(gemacht.zeilenVon(eintrag, nummer).rechenweg.zeilen);
        });
        stuecke.emplace_back([this, eintrag, nummer] {
            UmrechnungswegMemo->vorbereiten(
                gemacht.wegVon(eintrag, nummer, umrechnungsziel.fuer(eintrag)).zeilen);
        });
    }
    leerlauf->planen(std::move(stuecke));
}

// The bases' lines go from the lowest base up, one each.
int TVerlaufPanel::basisAmCaret() const {
    return kleinsteBasis + BasenMemo->textCursor().blockNumber();
}

void TVerlaufPanel::zielSetzen(bool neu) {
    gezeigtesZiel = 0;
    const std::optional<Eintrag> eintrag = gewaehlt();
    if (!eintrag || !neu) {
        umrechnungZeigen();
        return;
    }
    const int ziel = umrechnungsziel.fuer(*eintrag);
    const QTextBlock zeile = BasenMemo->document()->findBlockByNumber(ziel - kleinsteBasis);
    if (zeile.isValid()) {
        zielWirdGesetzt = true;
        BasenMemo->setTextCursor(QTextCursor(zeile));
        zielWirdGesetzt = false;
    }
    umrechnungZeigen();
}

void TVerlaufPanel::zielGeaendert() {
    // Only the user's choice is kept; the panel moves the caret when it writes the lines too.
    // Selecting, to copy, chooses nothing, though the caret ends on the selection's last line.
    if (!zielWirdGesetzt && !BasenMemo->document()->isEmpty() &&
        !BasenMemo->textCursor().hasSelection()) {
        umrechnungsziel.waehlen(basisAmCaret());
        const int vorher = gezeigtesZiel;
        umrechnungZeigen();
        if (gezeigtesZiel != vorher) {
            // Another way may need more room.
            emit bedarfGeaendert();
            Aufteilung->aufteilen();
        }
    }
}

void TVerlaufPanel::umrechnungZeigen() {
    const std::optional<Eintrag> eintrag = gewaehlt();
    if (!eintrag || BasenMemo->document()->isEmpty()) {
        UmrechnungswegMemo->leeren();
        gezeigtesZiel = 0;
        Pruefen->umrechnungZeigen(std::nullopt, 0);
        return;
    }
    const int ziel = basisAmCaret();
    if (ziel == gezeigtesZiel) {
        return; // the caret moved within the line
    }
    UmrechnungswegMemo->zeigen(gemacht.wegVon(*eintrag, gewaehlteNummer(), ziel).zeilen);
    gezeigtesZiel = ziel;
    Pruefen->umrechnungZeigen(eintrag, ziel);
}
