// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPanel.h"

#include "ActionKeys.h"
#include "EightBit.h"
#include "Leerlauf.h"
#include "PruefenFeld.h"
#include "RechenwegMemo.h"
#include "RememberedSizes.h"
#include "Tasten.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufPruefen.h"
#include "Wortlaut.h"
#include "ZeilenMemo.h"

#include "counting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString leerHinweis = QStringLiteral("Der Verlauf ist leer.");
// Where an item keeps which entry of the run it shows.
constexpr int nummerRolle = Qt::UserRole;

} // namespace

TVerlaufPanel::TVerlaufPanel(QWidget* parent) : QWidget(parent), wartenderHinweis(leerHinweis) {
    setObjectName(QStringLiteral("VerlaufPanel"));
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

    Spalten = new QSplitter(Qt::Horizontal, this);
    Spalten->setObjectName(QStringLiteral("Spalten"));
    Spalten->setChildrenCollapsible(false);
    Texte = new QSplitter(Qt::Vertical, Spalten);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setChildrenCollapsible(false);
    Texte->addWidget(VerlaufListBox);
    Texte->addWidget(BasenMemo);
    // Height beyond what the bases need goes to the list, and to what follows the bases.
    // Height beyond what the texts need goes to the way.
    Texte->setStretchFactor(0, 0);
    Texte->setStretchFactor(1, 0);

    RechenwegMemo = new TRechenwegMemo(this);
    Spalten->addWidget(Texte);
    Spalten->addWidget(RechenwegMemo);
    // Of extra width the working gets all.
    Spalten->setStretchFactor(0, 0);
    Spalten->setStretchFactor(1, 1);

    UmrechnungswegMemo = new TUmrechnungswegMemo(this);
    Texte->insertWidget(Texte->indexOf(BasenMemo) + 1, UmrechnungswegMemo);
    Pruefen = new TVerlaufPruefen(this, RechenwegMemo);
    Texte->insertWidget(Texte->indexOf(UmrechnungswegMemo) + 1, Pruefen->UmrechnungPruefenFeld);
    Texte->setStretchFactor(Texte->indexOf(UmrechnungswegMemo), 1);
    // Divisions the user drags stay, whatever is selected next.
    for (QSplitter* splitter : {Texte, Spalten}) {
        connect(splitter, &QSplitter::splitterMoved, this, [this] { vonHand = true; });
    }
    // Where the texts have less room than they need, the focused one gets it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt != nullptr && isAncestorOf(jetzt)) {
            aufteilen();
        }
    });
    leseordnung();
    setTabOrder(VerlaufListBox, BasenMemo);
    setTabOrder(BasenMemo, UmrechnungswegMemo);
    setTabOrder(UmrechnungswegMemo, Pruefen->UmrechnungPruefenFeld->edit());
    setTabOrder(Pruefen->UmrechnungPruefenFeld->edit(), Pruefen->UmrechnungPruefenFeld->antwort());
    setTabOrder(Pruefen->UmrechnungPruefenFeld->antwort(), RechenwegMemo);
    setTabOrder(RechenwegMemo, Pruefen->PruefenFeld->edit());
    setTabOrder(Pruefen->PruefenFeld->edit(), Pruefen->PruefenFeld->antwort());
    connect(BasenMemo, &QPlainTextEdit::cursorPositionChanged, this, &TVerlaufPanel::zielGeaendert);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HinweisLabel);
    layout->addWidget(Spalten, 1);
    layout->addWidget(Pruefen->PruefenFeld);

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
        aufteilen();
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
    aufteilen();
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

namespace {

// The least height a splitter gives a widget that it may not collapse.
int kleinsteHoehe(const QWidget* widget) {
    return widget->minimumHeight() > 0 ? widget->minimumHeight()
                                       : widget->minimumSizeHint().height();
}

// Heights for texts one above the other in gesamt: each gets what it needs, the one at vorrang
// first (-1: none), then from the top, while each keeps its least; what is left goes to the one
// at rest.
QList<int> verteilen(const QList<int>& bedarf, const QList<int>& kleinste, int gesamt, int vorrang,
                     int rest) {
    QList<int> hoehen = kleinste;
    int frei = gesamt;
    for (const int hoehe : kleinste) {
        frei -= hoehe;
    }
    const auto geben = [&](qsizetype i) {
        const int mehr = std::clamp(bedarf[i] - hoehen[i], 0, std::max(0, frei));
        hoehen[i] += mehr;
        frei -= mehr;
    };
    if (vorrang >= 0) {
        geben(vorrang);
    }
    for (qsizetype i = 0; i < bedarf.size(); ++i) {
        geben(i);
    }
    hoehen[rest] += std::max(0, frei);
    return hoehen;
}

} // namespace

int TVerlaufPanel::listenHoehe(int breite) const {
    // Each entry as the list wraps it beside its scroll bar, as many as there are, up to
    // sichtbareEintraege; the rest scroll. The list's delegate measures each entry and keeps
    // what it measured, for the list's own layout too.
    const QStyle* style = VerlaufListBox->style();
    QStyleOptionViewItem option;
    option.initFrom(VerlaufListBox->viewport());
    option.font = VerlaufListBox->font();
    option.fontMetrics = VerlaufListBox->fontMetrics();
    option.features = QStyleOptionViewItem::WrapText;
    option.rect = QRect(
        0, 0,
        std::max(1, breite - 2 * VerlaufListBox->frameWidth() -
                        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerlaufListBox)),
        // A rectangle of no height is invalid, and the style would not wrap the text.
        QWIDGETSIZE_MAX);
    const int zeilen = std::min(VerlaufListBox->count(), sichtbareEintraege);
    // An empty list keeps the room of one entry.
    int hoehe =
        zeilen == 0 ? VerlaufListBox->minimumHeight() - 2 * VerlaufListBox->frameWidth() : 0;
    for (int i = 0; i < zeilen; ++i) {
        hoehe += VerlaufListBox->itemDelegate()
                     ->sizeHint(option, VerlaufListBox->model()->index(i, 0))
                     .height();
    }
    // The column's splitter gives no text less than its smallest size, taking what is missing
    // from the others.
    return std::max(hoehe + 2 * VerlaufListBox->frameWidth(), kleinsteHoehe(VerlaufListBox));
}

int TVerlaufPanel::listenWortBreite() const {
    // The longest word an entry may have is a result of forty digits, which wraps nowhere.
    const QStyle* style = VerlaufListBox->style();
    return VerlaufListBox->fontMetrics().horizontalAdvance(QString(40, u'0')) +
           2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VerlaufListBox) + 1) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerlaufListBox) +
           2 * VerlaufListBox->frameWidth();
}

int TVerlaufPanel::spaltenKleinste() const {
    return std::max({spalte, listenWortBreite(), Texte->minimumSizeHint().width()});
}

int TVerlaufPanel::spaltenWunsch() const {
    // The way of a conversion is never wrapped: its whole width, or it scrolls sideways.
    return std::max(spaltenKleinste(), UmrechnungswegMemo->ganzSichtbar(0).width());
}

bool TVerlaufPanel::nebeneinander(int panel) const {
    // Beside the column at its least: a way wider than what the working leaves scrolls, as the
    // working would above it, where it takes height from all the others.
    return spaltenKleinste() + Spalten->handleWidth() + RechenwegMemo->ganzSichtbar(0).width() <=
           panel;
}

void TVerlaufPanel::anordnen(int breite) {
    if (!aufgebaut()) {
        return;
    }
    const bool vorher = gestapelt;
    gestapelt = !nebeneinander(breite);
    if (gestapelt != vorher) {
        aufteilen();
    }
}

void TVerlaufPanel::stapeln(bool oben) {
    const Qt::Orientation richtung = oben ? Qt::Vertical : Qt::Horizontal;
    if (Spalten->orientation() == richtung) {
        return;
    }
    Spalten->setOrientation(richtung);
    Spalten->insertWidget(0, oben ? feld(RechenwegMemo) : Texte);
    // Only the places on the screen are to change.
    leseordnung();
}

void TVerlaufPanel::leseordnung() {
    // A splitter puts each widget it takes first among its children, the order a screen reader
    // reads them in, which would be the working, the way, the bases and the list last.
    feld(UmrechnungswegMemo)->stackUnder(Pruefen->UmrechnungPruefenFeld);
    feld(BasenMemo)->stackUnder(feld(UmrechnungswegMemo));
    VerlaufListBox->stackUnder(feld(BasenMemo));
    Texte->stackUnder(feld(RechenwegMemo));
}

QWidget* TVerlaufPanel::feld(ZeilenMemo* text) const {
    return qobject_cast<QSplitter*>(text->parentWidget()) != nullptr ? text : text->parentWidget();
}

void TVerlaufPanel::unterText(ZeilenMemo* text, QWidget* zusatz) {
    if (feld(text) == text) {
        // The text and what goes below it in a box of their own, where the text stood.
        auto* splitter = static_cast<QSplitter*>(text->parentWidget());
        const int index = splitter->indexOf(text);
        auto* kasten = new QWidget;
        kasten->setObjectName(text->objectName() + QStringLiteral("Feld"));
        auto* spalte = new QVBoxLayout(kasten);
        spalte->setContentsMargins(0, 0, 0, 0);
        splitter->replaceWidget(index, kasten);
        spalte->addWidget(text, 1);
        leseordnung();
    }
    static_cast<QVBoxLayout*>(feld(text)->layout())->addWidget(zusatz);
    aufteilen();
}

int TVerlaufPanel::feldHoehe(ZeilenMemo* text, int breite) const {
    int hoehe = std::max(text->hoeheBei(breite), kleinsteHoehe(text));
    QWidget* kasten = feld(text);
    if (kasten != text) {
        for (int i = 1; i < kasten->layout()->count(); ++i) {
            hoehe += kasten->layout()->spacing() +
                     kasten->layout()->itemAt(i)->widget()->sizeHint().height();
        }
    }
    return hoehe;
}

int TVerlaufPanel::textHoehe(int index, int breite) const {
    QWidget* text = Texte->widget(index);
    for (ZeilenMemo* memo :
         {static_cast<ZeilenMemo*>(BasenMemo), static_cast<ZeilenMemo*>(UmrechnungswegMemo)}) {
        if (feld(memo) == text) {
            return feldHoehe(memo, breite);
        }
    }
    return std::max(text->sizeHint().height(), kleinsteHoehe(text));
}

QSize TVerlaufPanel::bedarf(int breitestens) const {
    const QSize arbeit{RechenwegMemo->ganzSichtbar(0).width(), feldHoehe(RechenwegMemo, 0)};
    const bool daneben = nebeneinander(breitestens);
    // Below the working, the column is as wide as the panel.
    const int links = daneben ? spaltenWunsch()
                              : std::min(std::max(arbeit.width(), spaltenWunsch()), breitestens);
    int spalteHoch = listenHoehe(links);
    for (int i = 1; i < Texte->count(); ++i) {
        spalteHoch += Texte->handleWidth() + textHoehe(i, links);
    }
    const int breite = daneben ? links + Spalten->handleWidth() + arbeit.width() : links;
    const int hinweis = HinweisLabel->isVisibleTo(this)
                            ? HinweisLabel->heightForWidth(breite) + layout()->spacing()
                            : 0;
    const int hoehe = daneben ? std::max(arbeit.height(), spalteHoch)
                              : arbeit.height() + Spalten->handleWidth() + spalteHoch;
    const int pruefen = Pruefen->PruefenFeld->sizeHint().height() + layout()->spacing();
    return {breite, hinweis + hoehe + pruefen};
}

void TVerlaufPanel::neuAufteilen() {
    if (aufgebaut()) {
        vonHand = false;
        gestapelt = !nebeneinander(Spalten->width());
        aufteilen();
    }
}

void TVerlaufPanel::setSpalte(int breite) {
    if (breite != spalte) {
        spalte = breite;
        aufteilen();
    }
}

void TVerlaufPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (aufgebaut()) {
        gestapelt = !nebeneinander(Spalten->width());
        aufteilen();
    }
}

int TVerlaufPanel::vorrangIn(const QSplitter* splitter) const {
    // The text with the keyboard focus, where it is one of the splitter's.
    const QWidget* fokus = QApplication::focusWidget();
    // The list is no text: with the focus there, the texts share as they come.
    if (fokus == VerlaufListBox) {
        return -1;
    }
    for (int i = 0; i < splitter->count(); ++i) {
        if (fokus != nullptr &&
            (splitter->widget(i) == fokus || splitter->widget(i)->isAncestorOf(fokus))) {
            return i;
        }
    }
    return -1;
}

void TVerlaufPanel::aufteilen() {
    if (spalte <= 0 || !isVisible()) {
        return;
    }
    // The list the splitter squeezes keeps the room of one entry: a scroll area's own least
    // height would be that of several.
    const QStyle* style = VerlaufListBox->style();
    const int eine =
        VerlaufListBox->fontMetrics().height() +
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VerlaufListBox) + 1) +
        2 * VerlaufListBox->frameWidth();
    if (VerlaufListBox->minimumHeight() != eine) {
        VerlaufListBox->setMinimumHeight(eine);
    }
    const bool gedreht = (Spalten->orientation() == Qt::Vertical) != gestapelt;
    stapeln(gestapelt);
    // Divisions the user dragged stay as they are, until the working moves above or beside.
    if (vonHand && !gedreht) {
        return;
    }
    const int panel = Spalten->width();
    const int links = gestapelt
                          ? panel
                          : std::max(spaltenKleinste(), panel - Spalten->handleWidth() -
                                                            RechenwegMemo->ganzSichtbar(0).width());
    // The list keeps the room of its entries, up to six, whatever else needs room.
    QList<int> bedarfe{listenHoehe(links)};
    QList<int> kleinste{bedarfe.front()};
    for (int i = 1; i < Texte->count(); ++i) {
        bedarfe.append(textHoehe(i, links));
        kleinste.append(kleinsteHoehe(Texte->widget(i)));
    }
    const int griffe = (Texte->count() - 1) * Texte->handleWidth();
    int texteHoch = Spalten->height();
    if (gestapelt) {
        // The working and the column below it each as high as they need; where that is more
        // than there is, the one with the keyboard focus first, the other keeping its least.
        int spalteBedarf = griffe;
        int spalteKleinste = griffe;
        for (qsizetype i = 0; i < bedarfe.size(); ++i) {
            spalteBedarf += bedarfe[i];
            spalteKleinste += kleinste[i];
        }
        const QList<int> oben =
            verteilen({feldHoehe(RechenwegMemo, panel), spalteBedarf},
                      {kleinsteHoehe(feld(RechenwegMemo)), spalteKleinste},
                      Spalten->height() - Spalten->handleWidth(), vorrangIn(Spalten), 1);
        Spalten->setSizes(oben);
        texteHoch = oben[1];
    } else {
        Spalten->setSizes({links, std::max(0, panel - Spalten->handleWidth() - links)});
    }
    // The list as high as its entries, the bases as high as their lines, the way the rest; where
    // that is not enough, the text with the focus gets what it needs, the others their least.
    Texte->setSizes(verteilen(bedarfe, kleinste, texteHoch - griffe, vorrangIn(Texte),
                              Texte->indexOf(feld(UmrechnungswegMemo))));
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
            aufteilen();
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
