// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Verlauf's parts stand and how much room each gets: the list and the bases, the way
// and its check one above the other in a column, the working beside that column or above it, and
// the order a screen reader and the Tab key go through them, wherever they stand. The parts are
// the panel's; this only places them, anew for each size, selection and focus.
#pragma once

#include <QObject>
#include <QSize>

class QLabel;
class QListWidget;
class QSplitter;
class QWidget;
class TRechenwegMemo;
class TUmrechnungswegMemo;
class TVerlaufPruefen;
class ZeilenMemo;

class VerlaufAufteilung : public QObject {
  public:
    // The list shows this many entries without scrolling; more scroll.
    static constexpr int sichtbareEintraege = 6;

    // The parts it places, made by the panel.
    struct Teile {
        QLabel* hinweis;
        TUmrechnungswegMemo* weg;
        TRechenwegMemo* arbeit;
        TVerlaufPruefen* pruefen;
    };

    explicit VerlaufAufteilung(QWidget* verlauf);

    // The list and the bases in their column. Made before the panel's other parts, so that the
    // splitters keep their place among the panel's children, the order a screen reader reads.
    void spaltenBauen(QListWidget* liste, ZeilenMemo* basen);
    // The other parts in their places, in the order of the Tab key.
    void einrichten(const Teile& teile);

    // The panel's size that shows the selected entry whole, at most breitestens wide: the list
    // with its entries, the bases and the way below it, in their column, beside the working,
    // or below it where the working's width does not fit beside them.
    QSize bedarf(int breitestens) const;
    // The working beside the column where its whole width fits a panel of that width beside
    // the column's, else above the column, across the panel's width.
    void anordnen(int breite);
    // The least width the column of the list, the bases and the way has beside the working;
    // the way's whole width, if it is wider, and what the working leaves.
    void setSpalte(int breite);

    // Laid out anew, for a new size of its texts: the divisions the user dragged too.
    void neuAufteilen();
    // The panel has a new size, which may put the working beside the column or above it.
    void groesseGeaendert();

    // A widget below a text, the working or the way, which keeps it when the panel is laid out:
    // the text's own room, and the widgets' heights for what they ask.
    void unterText(ZeilenMemo* text, QWidget* zusatz);

    // The column and the working, the list and the bases, as the panel's size allows.
    void aufteilen();

    // The list and the bases, one above the other in a column, and what may follow them: each
    // text below the list gets the height it needs, the list what is left. Owned by the panel.
    QSplitter* Texte = nullptr;
    // That column, and the working beside it; or the working above it, across the panel's
    // width, while the working is too wide to stand beside it.
    QSplitter* Spalten = nullptr;

  private:
    // The list's height for its entries at the given width, as many as it shows at once.
    int listenHoehe(int breite) const;
    // The height the text at index of the column needs at the given width: a memo's for all its
    // lines and what stands below it, another's its size hint.
    int textHoehe(int index, int breite) const;
    // A text's height for all its lines, and for the widgets below it.
    int feldHoehe(ZeilenMemo* text, int breite) const;
    // The widget that stands in a splitter for a text: the text, or its box with what is below.
    QWidget* feld(ZeilenMemo* text) const;
    // The width the list needs for an entry's longest word beside its scroll bar.
    int listenWortBreite() const;
    // The column's width that shows its texts whole: the way of a conversion at its whole width.
    int spaltenWunsch() const;
    // The column's least width beside the working: the list's longest word, and as designed.
    int spaltenKleinste() const;
    // Whether the working's whole width fits beside the column's least in a panel of that width.
    bool nebeneinander(int panel) const;
    // The index of the splitter's widget that holds the keyboard focus, or -1.
    int vorrangIn(const QSplitter* splitter) const;
    // The working above the column, or beside it.
    void stapeln(bool gestapelt);
    // The texts in the order of the Tab key for a screen reader too, wherever they stand: the
    // list, the bases, the way and the working.
    void leseordnung();

    QWidget* verlauf; // the panel, whose parts these are
    QListWidget* VerlaufListBox = nullptr;
    ZeilenMemo* BasenMemo = nullptr;
    TRechenwegMemo* RechenwegMemo = nullptr;
    TUmrechnungswegMemo* UmrechnungswegMemo = nullptr;
    QLabel* HinweisLabel = nullptr;
    TVerlaufPruefen* Pruefen = nullptr;
    int spalte = 0;
    bool gestapelt = false; // the working above the column, as anordnen() decided
    bool vonHand = false;   // the user dragged a division, which stays
};
