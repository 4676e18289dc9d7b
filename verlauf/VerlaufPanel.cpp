// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPanel.h"

#include "ActionKeys.h"
#include "EightBit.h"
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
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
        gestapelt = false;
        stapeln(false);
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
    Texte->setStretchFactor(0, 1);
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
    qulonglong nummer = hinzugefuegt;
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
    leerlauf = new QTimer(this);
    leerlauf->setSingleShot(true);
    leerlauf->setInterval(0);
    connect(leerlauf, &QTimer::timeout, this, &TVerlaufPanel::naechstesStueck);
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
    const bool neu = liste.empty() || liste.front() != eintrag;
    if (neu) {
        liste.push_front(eintrag);
        ++hinzugefuegt;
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
        VerlaufListBox->insertItem(0, listenEintrag(eintrag, hinzugefuegt));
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
    const Eintrag weg = liste[static_cast<std::size_t>(zeile)];
    liste.erase(liste.begin() + zeile);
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
    const qulonglong genannt = hinzugefuegt;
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
            liste.erase(liste.begin() + zeile);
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
    } else {
        // Opened again at the size it had, the panel gets no resize that would decide whether
        // the working stands beside the column.
        aufteilen();
    }
}

qulonglong TVerlaufPanel::gewaehlteNummer() const {
    return VerlaufListBox->currentItem()->data(nummerRolle).toULongLong();
}

const TVerlaufPanel::Zeilen& TVerlaufPanel::zeilenVon(const Eintrag& eintrag, qulonglong nummer) {
    // An entry's lines are worked out when it first shows or is prepared; shown again, by a
    // repeated command or a selection that comes back to it, the same lines are the same text,
    // which the texts keep as they are.
    auto zeilen = gemacht.constFind(nummer);
    if (zeilen == gemacht.constEnd()) {
        if (gemacht.size() >= gemachtHoechstens) {
            gemacht.clear();
        }
        zeilen = gemacht.insert(
            nummer, {basenZeilen(eintrag),
                     TRechenwegMemo::arbeit(eintrag.zahl1, eintrag.zahl2, eintrag.rechenart,
                                            eintrag.basis, eintrag.ergebnis)});
    }
    return *zeilen;
}

void TVerlaufPanel::auswahlZeigen() {
    auswahlVeraltet = false;
    vorbereitungAbbrechen();
    const std::optional<Eintrag> eintrag = gewaehlt();
    const Zeilen* zeilen = eintrag ? &zeilenVon(*eintrag, gewaehlteNummer()) : nullptr;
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
    stuecke.clear();
    if (leerlauf != nullptr) {
        leerlauf->stop();
    }
}

void TVerlaufPanel::vorbereitungPlanen() {
    stuecke.clear();
    const int zeile = VerlaufListBox->currentRow();
    // Below first: the list is newest first, and one walks it from the top.
    for (const int neben : {zeile + 1, zeile - 1}) {
        if (neben < 0 || neben >= VerlaufListBox->count()) {
            continue;
        }
        const Eintrag eintrag = liste[static_cast<std::size_t>(neben)];
        const qulonglong nummer = VerlaufListBox->item(neben)->data(nummerRolle).toULongLong();
        // Each piece finds what the one before it left, or works it out again if that is gone.
        stuecke.emplace_back([this, eintrag, nummer] { zeilenVon(eintrag, nummer); });
        // The way into the base the caret will go to, as the user's choice stands now.
        stuecke.emplace_back(
            [this, eintrag, nummer] { wegVon(eintrag, nummer, zielFuer(eintrag)); });
        stuecke.emplace_back(
            [this, eintrag, nummer] { BasenMemo->vorbereiten(zeilenVon(eintrag, nummer).basen); });
        stuecke.emplace_back([this, eintrag, nummer] {
            RechenwegMemo->vorbereiten(zeilenVon(eintrag, nummer).rechenweg.zeilen);
        });
        stuecke.emplace_back([this, eintrag, nummer] {
            UmrechnungswegMemo->vorbereiten(wegVon(eintrag, nummer, zielFuer(eintrag)).zeilen);
        });
    }
    if (!stuecke.empty()) {
        leerlauf->start();
    }
}

void TVerlaufPanel::naechstesStueck() {
    if (stuecke.empty() || !isVisible()) {
        return;
    }
    const std::function<void()> stueck = std::move(stuecke.front());
    stuecke.pop_front();
    stueck();
    emit vorbereitet();
    if (!stuecke.empty()) {
        leerlauf->start();
    }
}

namespace {

// The least height a splitter gives a widget that it may not collapse.
int kleinsteHoehe(const QWidget* widget) {
    return widget->minimumHeight() > 0 ? widget->minimumHeight()
                                       : widget->minimumSizeHint().height();
}

} // namespace

int TVerlaufPanel::listenHoehe(int breite) const {
    // Three entries as the list wraps them beside its scroll bar, each as high as the highest of
    // the first three, with the margins the style puts around an item's text.
    const QStyle* style = VerlaufListBox->style();
    const int rand =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VerlaufListBox) + 1);
    const int text =
        std::max(1, breite - 2 * VerlaufListBox->frameWidth() - rand -
                        style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerlaufListBox));
    const QFontMetrics metrics = VerlaufListBox->fontMetrics();
    if (VerlaufListBox->font() != eintragsSchrift) {
        eintragsHoehen.clear();
        eintragsSchrift = VerlaufListBox->font();
    }
    int zeile = metrics.height();
    for (int i = 0; i < std::min(3, VerlaufListBox->count()); ++i) {
        // Wrapping a text costs; the same texts are asked for at the same widths again and again.
        const QString eintrag = VerlaufListBox->item(i)->text();
        const std::pair schluessel(text, eintrag);
        auto hoehe = eintragsHoehen.constFind(schluessel);
        if (hoehe == eintragsHoehen.constEnd()) {
            if (eintragsHoehen.size() > 64) {
                eintragsHoehen.clear();
            }
            hoehe = eintragsHoehen.insert(
                schluessel,
                metrics.boundingRect(QRect(0, 0, text, 0), Qt::TextWordWrap, eintrag).height());
        }
        zeile = std::max(zeile, *hoehe);
    }
    // The column's splitter gives no text less than its smallest size, taking what is missing
    // from the others.
    return std::max(3 * (zeile + rand) + 2 * VerlaufListBox->frameWidth(),
                    kleinsteHoehe(VerlaufListBox));
}

int TVerlaufPanel::listenWortBreite() const {
    // The longest word an entry may have is a result of forty digits, which wraps nowhere.
    const QStyle* style = VerlaufListBox->style();
    return VerlaufListBox->fontMetrics().horizontalAdvance(QString(40, u'0')) +
           2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VerlaufListBox) + 1) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerlaufListBox) +
           2 * VerlaufListBox->frameWidth();
}

int TVerlaufPanel::kleinsteSpalte(int panel) const {
    // The splitter gives the column no less than its own least width either.
    const int kleinste =
        std::max({spalte * 2 / 3, Texte->minimumSizeHint().width(), listenWortBreite()});
    return std::min(kleinste, std::max(0, panel));
}

int TVerlaufPanel::spaltenBreite(int panel) const {
    const int frei = panel - Spalten->handleWidth() - RechenwegMemo->ganzSichtbar(0).width();
    return std::clamp(frei, kleinsteSpalte(panel), std::max(spalte, kleinsteSpalte(panel)));
}

bool TVerlaufPanel::nurGestapelt(int panel) const {
    const int arbeit = RechenwegMemo->ganzSichtbar(0).width();
    return arbeit <= panel && arbeit + Spalten->handleWidth() + kleinsteSpalte(panel) > panel;
}

void TVerlaufPanel::anordnen(int breitestens) {
    if (!aufgebaut()) {
        return;
    }
    const bool vorher = gestapelt;
    // In another font the working may fit beside the column again.
    if (RechenwegMemo->font() != gestapeltBei) {
        gestapelt = false;
        gestapeltBei = RechenwegMemo->font();
    }
    gestapelt = gestapelt || nurGestapelt(breitestens);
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
    Spalten->insertWidget(0, oben ? static_cast<QWidget*>(RechenwegMemo) : Texte);
    // Only the places on the screen are to change.
    leseordnung();
}

void TVerlaufPanel::leseordnung() {
    // A splitter puts each widget it takes first among its children, the order a screen reader
    // reads them in, which would be the working, the way, the bases and the list last.
    UmrechnungswegMemo->stackUnder(Pruefen->UmrechnungPruefenFeld);
    BasenMemo->stackUnder(UmrechnungswegMemo);
    VerlaufListBox->stackUnder(BasenMemo);
    Texte->stackUnder(RechenwegMemo);
}

int TVerlaufPanel::textHoehe(int index, int breite) const {
    QWidget* text = Texte->widget(index);
    if (const auto* memo = qobject_cast<const ZeilenMemo*>(text)) {
        return std::max(memo->hoeheBei(breite), kleinsteHoehe(memo));
    }
    return std::max(text->sizeHint().height(), kleinsteHoehe(text));
}

QSize TVerlaufPanel::bedarf(int breitestens) const {
    const QSize arbeit = RechenwegMemo->ganzSichtbar(0);
    // Below the working, the column is as wide as the panel.
    const int links = gestapelt ? std::min(std::max(arbeit.width(), spalte), breitestens)
                                : spaltenBreite(breitestens);
    int spalteHoch = listenHoehe(links);
    for (int i = 1; i < Texte->count(); ++i) {
        spalteHoch += Texte->handleWidth() + textHoehe(i, links);
    }
    const int breite = gestapelt ? links : links + Spalten->handleWidth() + arbeit.width();
    const int hinweis = HinweisLabel->isVisibleTo(this)
                            ? HinweisLabel->heightForWidth(breite) + layout()->spacing()
                            : 0;
    const int hoehe = gestapelt ? arbeit.height() + Spalten->handleWidth() + spalteHoch
                                : std::max(arbeit.height(), spalteHoch);
    const int pruefen = Pruefen->PruefenFeld->sizeHint().height() + layout()->spacing();
    return {breite, hinweis + hoehe + pruefen};
}

void TVerlaufPanel::setSpalte(int breite) {
    if (breite != spalte) {
        spalte = breite;
        aufteilen();
    }
}

void TVerlaufPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    aufteilen();
}

void TVerlaufPanel::aufteilen() {
    if (spalte <= 0 || !isVisible()) {
        return;
    }
    const int panel = Spalten->width();
    stapeln(gestapelt);
    const int links = gestapelt ? panel : spaltenBreite(panel);
    int texteHoch = Spalten->height();
    if (gestapelt) {
        // The working as high as it needs, while the column below keeps room for the list's
        // three entries and the least height of each text below it; the column gets the rest.
        int wenigstens = listenHoehe(links);
        for (int i = 1; i < Texte->count(); ++i) {
            wenigstens += Texte->handleWidth() + kleinsteHoehe(Texte->widget(i));
        }
        const int frei = Spalten->height() - Spalten->handleWidth();
        const int arbeit =
            std::clamp(RechenwegMemo->hoeheBei(panel), 0, std::max(0, frei - wenigstens));
        texteHoch = std::max(0, frei - arbeit);
        Spalten->setSizes({arbeit, texteHoch});
    } else {
        Spalten->setSizes({links, std::max(0, panel - Spalten->handleWidth() - links)});
    }
    // Each text below the list as high as it needs, from the top, while the list keeps room for
    // three entries and each text its least height; the list gets the rest.
    int frei = texteHoch - listenHoehe(links);
    for (int i = 1; i < Texte->count(); ++i) {
        frei -= Texte->handleWidth() + kleinsteHoehe(Texte->widget(i));
    }
    QList<int> hoehen{0};
    for (int i = 1; i < Texte->count(); ++i) {
        const int kleinste = kleinsteHoehe(Texte->widget(i));
        hoehen.append(std::clamp(textHoehe(i, links), kleinste, kleinste + std::max(0, frei)));
        frei -= hoehen.back() - kleinste;
    }
    hoehen[0] = texteHoch - (Texte->count() - 1) * Texte->handleWidth();
    for (int i = 1; i < hoehen.size(); ++i) {
        hoehen[0] -= hoehen[i];
    }
    hoehen[0] = std::max(0, hoehen[0]);
    Texte->setSizes(hoehen);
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
    const int ziel = zielFuer(*eintrag);
    const QTextBlock zeile = BasenMemo->document()->findBlockByNumber(ziel - kleinsteBasis);
    if (zeile.isValid()) {
        zielWirdGesetzt = true;
        BasenMemo->setTextCursor(QTextCursor(zeile));
        zielWirdGesetzt = false;
    }
    umrechnungZeigen();
}

int TVerlaufPanel::zielFuer(const Eintrag& eintrag) const {
    return gewaehltesZiel.value_or(eintrag.basis) != eintrag.basis
               ? *gewaehltesZiel
               : (eintrag.basis == zehnerBasis ? kleinsteBasis : zehnerBasis);
}

void TVerlaufPanel::zielGeaendert() {
    // Only the user's choice is kept; the panel moves the caret when it writes the lines too.
    // Selecting, to copy, chooses nothing, though the caret ends on the selection's last line.
    if (!zielWirdGesetzt && !BasenMemo->document()->isEmpty() &&
        !BasenMemo->textCursor().hasSelection()) {
        gewaehltesZiel = basisAmCaret();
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
    UmrechnungswegMemo->zeigen(wegVon(*eintrag, gewaehlteNummer(), ziel).zeilen);
    gezeigtesZiel = ziel;
    Pruefen->umrechnungZeigen(eintrag, ziel);
}

const TVerlaufPanel::Weg& TVerlaufPanel::wegVon(const Eintrag& eintrag, qulonglong nummer,
                                                int ziel) {
    // Worked out once for an entry and a base, as its working is, while it is one of the last.
    const auto weg = std::find_if(wege.begin(), wege.end(), [&](const Weg& bekannt) {
        return bekannt.nummer == nummer && bekannt.ziel == ziel;
    });
    if (weg != wege.end()) {
        wege.move(weg - wege.begin(), 0);
    } else {
        wege.prepend(
            {nummer, ziel, TUmrechnungswegMemo::weg(eintrag.ergebnis, eintrag.basis, ziel)});
        if (wege.size() > wegeHoechstens) {
            wege.removeLast();
        }
    }
    return wege.front();
}
