// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only text of whole lines, each with the words a screen reader should say for it, and
// each with the word for what it is, which stands in a margin left of the text, in the text's
// quieter colour, or, where the text leaves the margin too little room, above its line: always
// whole. Long numbers come in groups of digits, so a line that may wrap breaks between words or
// groups, never inside a word; one that must keep its columns is never wrapped and scrolls
// sideways, unless it is an answer (MemoZeile::umbrechbar), which breaks at the memo's width.
// A broken line stays one line to copy and to a screen reader, and Up and Down go from line to
// line of the text, not from row to row of a broken one, so that each press reads a new line.
#pragma once

#include "MemoZeile.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPlainTextEdit>
#include <QStaticText>
#include <QString>

#include <vector>

class QEvent;
class QKeyEvent;
class QMimeData;
class QPaintEvent;
class QResizeEvent;
class QTextDocument;
class ZeilenLayout;

class ZeilenMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    enum class Umbruch { zwischenWoertern, keiner };

    explicit ZeilenMemo(QWidget* parent = nullptr, Umbruch umbruch = Umbruch::zwischenWoertern);

    // Written only when the lines differ, so that the caret and selection stay otherwise. Lines
    // shown lately come back laid out as they were, caret and view at their start as for new
    // ones.
    void zeigen(const QList<MemoZeile>& zeilen);
    // Lines likely to show next, put in a document and measured now, while the window is idle,
    // and kept as lines shown lately are: shown then, they cost what lines shown again cost.
    void vorbereiten(const QList<MemoZeile>& zeilen);

    // The spoken words of every line, one line each, as a screen reader gets the text.
    QString gesprochenerText() const;
    // A place of the shown text in the spoken one, and back: a place within a line's spoken
    // words goes to the shown character they are said for. Both clamped to their text.
    int gesprochenBei(int stelle) const;
    int gezeigtBei(int gesprochen) const;

    // What the selection copies: each line it takes from its start with its word before it,
    // padded so that the columns stay aligned, and without the thin spaces between groups.
    QString kopie() const;

    // The margin's width for all the words, whether the text leaves it room or not.
    int randBreite() const;
    // The width the margin has now: all of randBreite() or, the words standing above their
    // lines, none.
    int randGezeigt() const { return viewportMargins().left(); }
    bool woerterOben() const { return oben; }
    // The width the widest line takes unbroken, in pixels, without the margin.
    int textBreite() const;
    // The memo's size, frame included, at which every line shows whole without scrolling, the
    // words' margin beside the text: its own width for a text that is never wrapped, else the
    // given width, at which its lines wrap.
    QSize ganzSichtbar(int breite) const;
    // The height, frame included, at which every line shows whole in a memo of the given width:
    // where the lines that never break leave the margin too little room, with the words above
    // their lines; the answers broken at that width; lines that never break and are wider than
    // it scroll sideways, the scroll bar below the lines.
    int hoeheBei(int breite) const;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Whether the character at a place of the text goes with the one before it, to be passed
    // over with it: besides the characters said with the one before, none here.
    virtual bool weiter(int position) const;

  private:
    // Left, Right and Home pass over the blanks, which a screen reader would say as
    // "Leerzeichen" or, with no words of their own, not at all, and over what is said with the
    // character before it: each press lands on a digit, a sign, a word or the line's end.
    void zeichenweise(const QKeyEvent* event);
    friend class ZeilenRand;
    void randZeichnen(QPaintEvent* event);
    // The lines that never break get the width first; the margin stands beside them where they
    // leave it all of randBreite(), else the words go above their lines. The answers break at
    // the width the lines have.
    void randEinpassen();
    // The room above a line for its word, the height of a line.
    int wortRaum() const;
    const QStaticText& wortText(const QString& wort) const;
    // The shown document's layout, none for the edit's own first, empty one.
    ZeilenLayout* zeilenLayout() const;

    // The widest line as laid out, the widest of those that never break, and the height of all
    // lines, laid out at a width, the words beside or above their lines.
    struct Mass {
        int breite = 0;
        int feste = 0;
        int hoehe = 0;
    };
    Mass messen(const QList<MemoZeile>& zeilen, int zeilenbreite, bool woerterOben) const;
    // Measured once for the lines and font shown, at each width asked.
    Mass gemessen(int zeilenbreite, bool woerterOben) const;
    // The width, margins and caret included, that the lines that never break take.
    int festeTextBreite() const;

    // A document for lines, the kept one if there is one; laid out when it first shows.
    QTextDocument* dokumentFuer(const QList<MemoZeile>& zeilen);
    void behalteneVergessen();

    QList<MemoZeile> angezeigt;
    mutable QHash<int, Mass> masse;
    // Lines shown lately, each in its own document with what was measured of it. Shaping and
    // laying out all the lines of a long text is most of what showing it costs; shown again, its
    // document takes the place of the one shown. A few are enough for a selection going back and
    // forth, and each holds all its lines' glyphs.
    struct Behalten {
        QList<MemoZeile> zeilen;
        QTextDocument* dokument;
        QHash<int, Mass> masse;
        qsizetype wortLaenge;
    };
    Behalten neuesDokument(const QList<MemoZeile>& zeilen);
    // The kept text of these lines, or the end of behalten.
    std::vector<Behalten>::iterator behaltenFuer(const QList<MemoZeile>& zeilen);
    // The oldest kept texts go past behaltenHoechstens.
    void behaltenBegrenzen();
    static constexpr std::size_t behaltenHoechstens = 4;
    std::vector<Behalten> behalten; // the latest first
    mutable QFont messSchrift;
    QWidget* rand;
    mutable QHash<QString, QStaticText> woerter; // the margin's words as drawn
    mutable QFont wortSchrift;
    qsizetype wortLaenge = 0; // the longest word, in characters
    bool einpassend = false;  // fitting the margin, which resizes the viewport
    bool oben = false;        // the words stand above their lines
    bool nochmal = false;     // the viewport was resized while the margin was fitted
};
