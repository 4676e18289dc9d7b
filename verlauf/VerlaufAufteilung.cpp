// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufAufteilung.h"

#include "PruefenFeld.h"
#include "RechenwegMemo.h"
#include "UmrechnungswegMemo.h"
#include "VerlaufPruefen.h"
#include "ZeilenMemo.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <algorithm>

VerlaufAufteilung::VerlaufAufteilung(QWidget* verlauf) : QObject(verlauf), verlauf(verlauf) {}

void VerlaufAufteilung::spaltenBauen(QListWidget* liste, ZeilenMemo* basen) {
    VerlaufListBox = liste;
    BasenMemo = basen;
    Spalten = new QSplitter(Qt::Horizontal, verlauf);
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
}

void VerlaufAufteilung::einrichten(const Teile& teile) {
    HinweisLabel = teile.hinweis;
    UmrechnungswegMemo = teile.weg;
    RechenwegMemo = teile.arbeit;
    Pruefen = teile.pruefen;
    Spalten->addWidget(Texte);
    Spalten->addWidget(RechenwegMemo);
    // Of extra width the working gets all.
    Spalten->setStretchFactor(0, 0);
    Spalten->setStretchFactor(1, 1);

    Texte->insertWidget(Texte->indexOf(BasenMemo) + 1, UmrechnungswegMemo);
    Texte->insertWidget(Texte->indexOf(UmrechnungswegMemo) + 1, Pruefen->UmrechnungPruefenFeld);
    Texte->setStretchFactor(Texte->indexOf(UmrechnungswegMemo), 1);
    // Divisions the user drags stay, whatever is selected next.
    for (QSplitter* splitter : {Texte, Spalten}) {
        connect(splitter, &QSplitter::splitterMoved, this, [this] { vonHand = true; });
    }
    // Where the texts have less room than they need, the focused one gets it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt != nullptr && verlauf->isAncestorOf(jetzt)) {
            aufteilen();
        }
    });
    leseordnung();
    QWidget::setTabOrder(VerlaufListBox, BasenMemo);
    QWidget::setTabOrder(BasenMemo, UmrechnungswegMemo);
    QWidget::setTabOrder(UmrechnungswegMemo, Pruefen->UmrechnungPruefenFeld->edit());
    QWidget::setTabOrder(Pruefen->UmrechnungPruefenFeld->edit(),
                         Pruefen->UmrechnungPruefenFeld->antwort());
    QWidget::setTabOrder(Pruefen->UmrechnungPruefenFeld->antwort(), RechenwegMemo);
    QWidget::setTabOrder(RechenwegMemo, Pruefen->PruefenFeld->edit());
    QWidget::setTabOrder(Pruefen->PruefenFeld->edit(), Pruefen->PruefenFeld->antwort());

    auto* layout = new QVBoxLayout(verlauf);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HinweisLabel);
    layout->addWidget(Spalten, 1);
    layout->addWidget(Pruefen->PruefenFeld);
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

int VerlaufAufteilung::listenHoehe(int breite) const {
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

int VerlaufAufteilung::listenWortBreite() const {
    // The longest word an entry may have is a result of forty digits, which wraps nowhere.
    const QStyle* style = VerlaufListBox->style();
    return VerlaufListBox->fontMetrics().horizontalAdvance(QString(40, u'0')) +
           2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VerlaufListBox) + 1) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VerlaufListBox) +
           2 * VerlaufListBox->frameWidth();
}

int VerlaufAufteilung::spaltenKleinste() const {
    return std::max({spalte, listenWortBreite(), Texte->minimumSizeHint().width()});
}

int VerlaufAufteilung::spaltenWunsch() const {
    // The way of a conversion is never wrapped: its whole width, or it scrolls sideways.
    return std::max(spaltenKleinste(), UmrechnungswegMemo->ganzSichtbar(0).width());
}

bool VerlaufAufteilung::nebeneinander(int panel) const {
    // Beside the column at its least: a way wider than what the working leaves scrolls, as the
    // working would above it, where it takes height from all the others.
    return spaltenKleinste() + Spalten->handleWidth() + RechenwegMemo->ganzSichtbar(0).width() <=
           panel;
}

void VerlaufAufteilung::anordnen(int breite) {
    if (Spalten == nullptr) {
        return;
    }
    const bool vorher = gestapelt;
    gestapelt = !nebeneinander(breite);
    if (gestapelt != vorher) {
        aufteilen();
    }
}

void VerlaufAufteilung::stapeln(bool oben) {
    const Qt::Orientation richtung = oben ? Qt::Vertical : Qt::Horizontal;
    if (Spalten->orientation() == richtung) {
        return;
    }
    Spalten->setOrientation(richtung);
    Spalten->insertWidget(0, oben ? feld(RechenwegMemo) : Texte);
    // Only the places on the screen are to change.
    leseordnung();
}

void VerlaufAufteilung::leseordnung() {
    // A splitter puts each widget it takes first among its children, the order a screen reader
    // reads them in, which would be the working, the way, the bases and the list last.
    feld(UmrechnungswegMemo)->stackUnder(Pruefen->UmrechnungPruefenFeld);
    feld(BasenMemo)->stackUnder(feld(UmrechnungswegMemo));
    VerlaufListBox->stackUnder(feld(BasenMemo));
    Texte->stackUnder(feld(RechenwegMemo));
}

QWidget* VerlaufAufteilung::feld(ZeilenMemo* text) const {
    return qobject_cast<QSplitter*>(text->parentWidget()) != nullptr ? text : text->parentWidget();
}

void VerlaufAufteilung::unterText(ZeilenMemo* text, QWidget* zusatz) {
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

int VerlaufAufteilung::feldHoehe(ZeilenMemo* text, int breite) const {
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

int VerlaufAufteilung::textHoehe(int index, int breite) const {
    QWidget* text = Texte->widget(index);
    for (ZeilenMemo* memo :
         {static_cast<ZeilenMemo*>(BasenMemo), static_cast<ZeilenMemo*>(UmrechnungswegMemo)}) {
        if (feld(memo) == text) {
            return feldHoehe(memo, breite);
        }
    }
    return std::max(text->sizeHint().height(), kleinsteHoehe(text));
}

QSize VerlaufAufteilung::bedarf(int breitestens) const {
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
    const int hinweis = HinweisLabel->isVisibleTo(verlauf)
                            ? HinweisLabel->heightForWidth(breite) + verlauf->layout()->spacing()
                            : 0;
    const int hoehe = daneben ? std::max(arbeit.height(), spalteHoch)
                              : arbeit.height() + Spalten->handleWidth() + spalteHoch;
    const int pruefen = Pruefen->PruefenFeld->sizeHint().height() + verlauf->layout()->spacing();
    return {breite, hinweis + hoehe + pruefen};
}

void VerlaufAufteilung::neuAufteilen() {
    if (Spalten != nullptr) {
        vonHand = false;
        gestapelt = !nebeneinander(Spalten->width());
        aufteilen();
    }
}

void VerlaufAufteilung::setSpalte(int breite) {
    if (breite != spalte) {
        spalte = breite;
        aufteilen();
    }
}

void VerlaufAufteilung::groesseGeaendert() {
    if (Spalten != nullptr) {
        gestapelt = !nebeneinander(Spalten->width());
        aufteilen();
    }
}

int VerlaufAufteilung::vorrangIn(const QSplitter* splitter) const {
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

void VerlaufAufteilung::aufteilen() {
    if (Spalten == nullptr || spalte <= 0 || !verlauf->isVisible()) {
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
