// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZeilenMemo.h"

#include "RahmenLinien.h"
#include "ZeilenLayout.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Blanks between a word and the text, in the margin and in a copy.
constexpr int luecke = 2;

// A measure's key: the lines' width, and whether the words stand above them.
int schluessel(int zeilenbreite, bool oben) {
    return std::clamp(zeilenbreite, 0, QWIDGETSIZE_MAX) * 2 + (oben ? 1 : 0);
}
int breiteVon(int schluessel) {
    return schluessel / 2;
}
bool obenVon(int schluessel) {
    return schluessel % 2 != 0;
}

} // namespace

class ZeilenRand : public QWidget {
  public:
    explicit ZeilenRand(ZeilenMemo* memo) : QWidget(memo), memo(memo) {}

  protected:
    void paintEvent(QPaintEvent* event) override { memo->randZeichnen(event); }

  private:
    ZeilenMemo* memo;
};

ZeilenMemo::ZeilenMemo(QWidget* parent, Umbruch umbruch)
    : QPlainTextEdit(parent), rand(new ZeilenRand(this)) {
    setReadOnly(true);
    // Read-only still lets the keyboard move, select and copy, as in the result field.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    if (umbruch == Umbruch::zwischenWoertern) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    } else {
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    connect(this, &QPlainTextEdit::updateRequest, rand, [this](const QRect& area, int dy) {
        if (dy != 0) {
            rand->scroll(0, dy);
        } else {
            rand->update(0, area.y(), rand->width(), area.height());
        }
    });
    randEinpassen();
}

void ZeilenMemo::zeigen(const QList<MemoZeile>& zeilen) {
    if (zeilen == angezeigt) {
        return;
    }
    const QString vorher = gesprochenerText();
    // The memo's first document is its control's, which goes when another takes its place.
    if (document()->parent() == this) {
        behalten.insert(behalten.begin(), {angezeigt, document(), masse, wortLaenge});
    }
    QTextDocument* dokument = dokumentFuer(zeilen);
    angezeigt = zeilen;
    // A document no longer shown is given no paint device; it gets the viewport's again here.
    dokument->documentLayout()->setPaintDevice(viewport());
    // The view goes to the start first: the edit keeps the line it showed at the top, and one
    // past the new text's end would keep it from going there.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    setDocument(dokument);
    // A kept document is laid out already, and the view would stay where the last text left it.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    behaltenBegrenzen();
    randEinpassen();
    // As setting the text tells a screen reader, in the words it reads.
    if (QAccessible::isActive()) {
        const QString nachher = gesprochenerText();
        if (vorher.isEmpty()) {
            QAccessibleTextInsertEvent neu(this, 0, nachher);
            QAccessible::updateAccessibility(&neu);
        } else if (nachher.isEmpty()) {
            QAccessibleTextRemoveEvent weg(this, 0, vorher);
            QAccessible::updateAccessibility(&weg);
        } else {
            QAccessibleTextUpdateEvent anders(this, 0, vorher, nachher);
            QAccessible::updateAccessibility(&anders);
        }
    }
}

QTextDocument* ZeilenMemo::dokumentFuer(const QList<MemoZeile>& zeilen) {
    const auto bekannt = behaltenFuer(zeilen);
    Behalten text = bekannt != behalten.end() ? *bekannt : neuesDokument(zeilen);
    if (bekannt != behalten.end()) {
        behalten.erase(bekannt);
    }
    masse = text.masse;
    wortLaenge = text.wortLaenge;
    return text.dokument;
}

ZeilenMemo::Behalten ZeilenMemo::neuesDokument(const QList<MemoZeile>& zeilen) {
    QStringList texte;
    QList<bool> mitWort;
    QList<bool> umbrechbar;
    qsizetype laengstesWort = 0;
    for (const MemoZeile& zeile : zeilen) {
        texte.append(zeile.text);
        mitWort.append(!zeile.wort.isEmpty());
        umbrechbar.append(zeile.umbrechbar);
        laengstesWort = std::max(laengstesWort, zeile.wort.size());
    }
    // As the memo makes its own: plain, in its font, with nothing to undo.
    auto* dokument = new QTextDocument(this);
    dokument->setDocumentLayout(new ZeilenLayout(dokument, mitWort, umbrechbar));
    dokument->setDefaultFont(font());
    dokument->setUndoRedoEnabled(false);
    dokument->setPlainText(texte.join(u'\n'));
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
    return {zeilen, dokument, {}, laengstesWort};
}

void ZeilenMemo::vorbereiten(const QList<MemoZeile>& zeilen) {
    if (zeilen == angezeigt) {
        return;
    }
    const auto bekannt = behaltenFuer(zeilen);
    if (bekannt != behalten.end()) {
        // Kept already: it counts as shown latest now, so it is kept longest.
        std::rotate(behalten.begin(), bekannt, bekannt + 1);
        return;
    }
    Behalten text = neuesDokument(zeilen);
    // At the widths the panel asked of the lines shown, which it asks of these when they show.
    if (font() == messSchrift) {
        for (auto mass = masse.cbegin(); mass != masse.cend(); ++mass) {
            text.masse.insert(mass.key(),
                              messen(zeilen, breiteVon(mass.key()), obenVon(mass.key())));
        }
    }
    // Laid out now, as the memo lays out its own but at no width: showing it lays the lines out
    // again at the viewport's width, which then costs a fraction of a first layout (the
    // benchmark's walk down the list).
    text.dokument->setDefaultTextOption(document()->defaultTextOption());
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(text.dokument->documentLayout());
    layout->setPaintDevice(viewport());
    for (QTextBlock block = text.dokument->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
    }
    behalten.insert(behalten.begin(), text);
    behaltenBegrenzen();
}

std::vector<ZeilenMemo::Behalten>::iterator
ZeilenMemo::behaltenFuer(const QList<MemoZeile>& zeilen) {
    return std::find_if(behalten.begin(), behalten.end(),
                        [&](const Behalten& text) { return text.zeilen == zeilen; });
}

void ZeilenMemo::behaltenBegrenzen() {
    while (behalten.size() > behaltenHoechstens) {
        delete behalten.back().dokument;
        behalten.pop_back();
    }
}

void ZeilenMemo::behalteneVergessen() {
    for (const Behalten& text : behalten) {
        delete text.dokument;
    }
    behalten.clear();
}

int ZeilenMemo::randBreite() const {
    if (wortLaenge == 0) {
        return 0;
    }
    return fontMetrics().horizontalAdvance(QString(wortLaenge + luecke, u'M'));
}

int ZeilenMemo::wortRaum() const {
    return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
}

ZeilenMemo::Mass ZeilenMemo::messen(const QList<MemoZeile>& zeilen, int zeilenbreite,
                                    bool woerterOben) const {
    // Laid out as the memo lays out its blocks: each line with its leading, in whole pixels of
    // each block, an answer broken at the width.
    QTextOption option = document()->defaultTextOption();
    const bool einzeilig = lineWrapMode() == QPlainTextEdit::NoWrap;
    if (einzeilig) {
        option.setWrapMode(QTextOption::NoWrap);
    }
    QTextOption umbruch = option;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int breite = std::max(1, zeilenbreite);
    const auto zeileMessen = [&](const QString& text, const QTextOption& wie) {
        QTextLayout layout(text, font());
        layout.setTextOption(wie);
        layout.beginLayout();
        qreal block = 0;
        int breiteste = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(breite);
            block += line.height();
            breiteste = std::max(breiteste, static_cast<int>(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
        return Mass{breiteste, breiteste, static_cast<int>(std::ceil(block))};
    };
    // Every character one column, every line one line: no line that never breaks needs laying
    // out but one.
    const bool spalten = einzeilig && QFontInfo(font()).fixedPitch();
    const int raum = woerterOben ? wortRaum() : 0;
    Mass mass;
    qsizetype laengste = 0;
    int festeZeilen = 0;
    for (const MemoZeile& zeile : zeilen) {
        if (!zeile.wort.isEmpty()) {
            mass.hoehe += raum;
        }
        const bool bricht = einzeilig && zeile.umbrechbar;
        if (spalten && !bricht) {
            laengste = std::max(laengste, zeile.text.size());
            ++festeZeilen;
            continue;
        }
        const Mass eine = zeileMessen(zeile.text, bricht ? umbruch : option);
        mass.breite = std::max(mass.breite, eine.breite);
        if (!bricht) {
            mass.feste = std::max(mass.feste, eine.breite);
        }
        mass.hoehe += eine.hoehe;
    }
    if (festeZeilen > 0) {
        const Mass eine = zeileMessen(QString(laengste, u'0'), option);
        mass.breite = std::max(mass.breite, eine.breite);
        mass.feste = std::max(mass.feste, eine.breite);
        mass.hoehe += festeZeilen * eine.hoehe;
    }
    return mass;
}

ZeilenMemo::Mass ZeilenMemo::gemessen(int zeilenbreite, bool woerterOben) const {
    // Lines that never break have one size at every width.
    if (lineWrapMode() == QPlainTextEdit::NoWrap &&
        std::none_of(angezeigt.cbegin(), angezeigt.cend(),
                     [](const MemoZeile& zeile) { return zeile.umbrechbar; })) {
        zeilenbreite = QWIDGETSIZE_MAX;
    }
    if (font() != messSchrift) {
        masse.clear();
        messSchrift = font();
    }
    const int schluesselHier = schluessel(zeilenbreite, woerterOben);
    const auto bekannt = masse.constFind(schluesselHier);
    if (bekannt != masse.constEnd()) {
        return *bekannt;
    }
    const Mass mass = messen(angezeigt, breiteVon(schluesselHier), woerterOben);
    masse.insert(schluesselHier, mass);
    return mass;
}

int ZeilenMemo::textBreite() const {
    // The caret may stand after the last character.
    return gemessen(QWIDGETSIZE_MAX, false).breite +
           2 * static_cast<int>(std::ceil(document()->documentMargin())) + cursorWidth();
}

int ZeilenMemo::festeTextBreite() const {
    return gemessen(QWIDGETSIZE_MAX, false).feste +
           2 * static_cast<int>(std::ceil(document()->documentMargin())) + cursorWidth();
}

QSize ZeilenMemo::ganzSichtbar(int breite) const {
    const int rahmen = 2 * frameWidth();
    const int rand = static_cast<int>(std::ceil(document()->documentMargin()));
    const bool umbrechen = lineWrapMode() != QPlainTextEdit::NoWrap;
    // Without lines, the placeholder that says so is the text.
    const int platzhalter =
        angezeigt.isEmpty() ? fontMetrics().horizontalAdvance(placeholderText()) + 2 * rand : 0;
    const int aussen =
        umbrechen ? breite : rahmen + randBreite() + std::max(textBreite(), platzhalter);
    const Mass mass = gemessen(aussen - rahmen - randBreite() - 2 * rand - cursorWidth(), false);
    // The memo counts a last line as shown only with a pixel to spare below it.
    return {aussen, rahmen + 2 * rand + 1 + mass.hoehe};
}

int ZeilenMemo::hoeheBei(int breite) const {
    if (lineWrapMode() != QPlainTextEdit::NoWrap) {
        return ganzSichtbar(breite).height();
    }
    // As randEinpassen() places the words and breaks the answers.
    const int rahmen = 2 * frameWidth();
    const int rand = static_cast<int>(std::ceil(document()->documentMargin()));
    const int innen = breite - rahmen;
    const bool woerterOben = randBreite() > 0 && innen - festeTextBreite() < randBreite();
    const int zeilen = innen - (woerterOben ? 0 : randBreite());
    const Mass mass = gemessen(zeilen - 2 * rand - cursorWidth(), woerterOben);
    const int hoehe = rahmen + 2 * rand + 1 + mass.hoehe;
    // Only lines that never break and are wider than the whole memo scroll.
    if (festeTextBreite() <= zeilen) {
        return hoehe;
    }
    // As high as the scroll area lays out its bar.
    return hoehe + horizontalScrollBar()->sizeHint().height();
}

void ZeilenMemo::randEinpassen() {
    // New margins resize the viewport, whose resize comes back here. With the scroll bars coming
    // and going as the text's room changes, that could go on for ever: it is fitted again here, a
    // few times at most, rather than from inside itself.
    if (einpassend) {
        nochmal = true;
        return;
    }
    const QScopedValueRollback<bool> einmal(einpassend, true);
    for (int runde = 0; runde < 4; ++runde) {
        nochmal = false;
        const int ganz = randBreite();
        const bool einzeilig = lineWrapMode() == QPlainTextEdit::NoWrap;
        const int textRand = static_cast<int>(std::ceil(document()->documentMargin()));
        const QRect innen = contentsRect();
        int breite = ganz;
        if (einzeilig) {
            // Whether the lines beside the margin need the scroll bar that narrows them, from
            // their height there: whether it shows now depends on where the words stood before.
            const Mass daneben =
                gemessen(innen.width() - ganz - 2 * textRand - cursorWidth(), false);
            const bool senkrecht = 2 * textRand + 1 + daneben.hoehe > innen.height();
            const int frei =
                innen.width() - (senkrecht ? verticalScrollBar()->sizeHint().width() : 0);
            breite = frei - festeTextBreite() >= ganz ? ganz : 0;
        }
        // The scroll bar only where the lines need it at the width they have without it: once
        // shown, it narrows the lines that break, which may then need it for ever.
        const int ohneBalken = innen.width() - breite;
        const bool seitwaerts = einzeilig && festeTextBreite() > ohneBalken;
        const int hoehe = 2 * textRand + 1 +
                          gemessen(ohneBalken - 2 * textRand - cursorWidth(), breite < ganz).hoehe +
                          (seitwaerts ? horizontalScrollBar()->sizeHint().height() : 0);
        const auto balken =
            hoehe <= innen.height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        if (verticalScrollBarPolicy() != balken) {
            setVerticalScrollBarPolicy(balken);
        }
        if (oben != (breite < ganz)) {
            oben = breite < ganz;
            viewport()->update();
        }
        if (viewportMargins().left() != breite) {
            setViewportMargins(breite, 0, 0, 0);
        }
        rand->setGeometry(innen.left(), innen.top(), breite, innen.height());
        rand->setVisible(breite > 0);
        if (ZeilenLayout* layout = zeilenLayout()) {
            // The edit lays the lines out again only when a resize it is sent changes the
            // width: one while it was hidden, or the scroll bar's going, may leave them at the
            // width they had with it.
            const QTextLayout* erste = document()->firstBlock().layout();
            if (!einzeilig && erste->lineCount() > 0 &&
                erste->lineAt(0).width() !=
                    viewport()->width() - 2 * document()->documentMargin()) {
                QResizeEvent breiter(viewport()->size(), QSize());
                QPlainTextEdit::resizeEvent(&breiter);
            }
            layout->einrichten(
                oben ? wortRaum() : 0,
                einzeilig ? std::max(1, viewport()->width() - 2 * textRand - cursorWidth()) : 0,
                // A word above its line is reached by scrolling too.
                !einzeilig ? -1
                : oben     ? std::max(festeTextBreite(), ganz + 2 * textRand)
                           : festeTextBreite());
        }
        if (!nochmal) {
            break;
        }
    }
}

void ZeilenMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    randEinpassen();
}

bool ZeilenMemo::event(QEvent* event) {
    // The edit paints its frame, the scroll area's corner and nothing else on a paint event of
    // its own; the viewport's come as the viewport's.
    const bool behandelt = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        rahmenNachziehen(this, option, contentsRect());
    }
    return behandelt;
}

void ZeilenMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // The words and the digits take other widths in another font, and the lines kept were laid
    // out in the old one.
    if (event->type() == QEvent::FontChange) {
        behalteneVergessen();
        randEinpassen();
    }
}

ZeilenLayout* ZeilenMemo::zeilenLayout() const {
    return qobject_cast<ZeilenLayout*>(document()->documentLayout());
}

const QStaticText& ZeilenMemo::wortText(const QString& wort) const {
    if (font() != wortSchrift) {
        woerter.clear();
        wortSchrift = font();
    }
    // Laid out once: the same few words stand on every working's lines.
    auto text = woerter.find(wort);
    if (text == woerter.end()) {
        text = woerter.insert(wort, QStaticText(wort));
        text->setTextFormat(Qt::PlainText);
        text->prepare(QTransform(), font());
    }
    return *text;
}

void ZeilenMemo::randZeichnen(QPaintEvent* event) {
    QPainter painter(rand);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QPoint versatz = viewport()->geometry().topLeft() - rand->geometry().topLeft();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometrie = blockBoundingGeometry(block).translated(contentOffset());
        const int oben = versatz.y() + static_cast<int>(geometrie.top());
        if (oben > event->rect().bottom()) {
            break;
        }
        const int nummer = block.blockNumber();
        if (nummer >= angezeigt.size() || angezeigt[nummer].wort.isEmpty()) {
            continue;
        }
        // On the line's own top, with the line's font: the words read with their lines. The
        // margin has room for the longest, or is not shown.
        const int linie = oben + static_cast<int>(block.layout()->position().y());
        painter.drawStaticText(QPoint(0, linie), wortText(angezeigt[nummer].wort));
    }
}

void ZeilenMemo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!oben) {
        return;
    }
    // Each word in the room its line's layout leaves above it, where the line starts: it
    // scrolls with its line, sideways too.
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const qreal rand = document()->documentMargin();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometrie = blockBoundingGeometry(block).translated(contentOffset());
        if (geometrie.top() > event->rect().bottom()) {
            break;
        }
        const int nummer = block.blockNumber();
        if (nummer >= angezeigt.size() || angezeigt[nummer].wort.isEmpty()) {
            continue;
        }
        painter.drawStaticText(geometrie.topLeft() + QPointF(rand, 0),
                               wortText(angezeigt[nummer].wort));
    }
}

void ZeilenMemo::keyPressEvent(QKeyEvent* event) {
    const bool runter = event->key() == Qt::Key_Down;
    const bool zeilenweise =
        (runter || event->key() == Qt::Key_Up) &&
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    const QTextCursor vorher = textCursor();
    QPlainTextEdit::keyPressEvent(event);
    if (!zeilenweise) {
        zeichenweise(event);
        return;
    }
    QTextCursor cursor = textCursor();
    if (cursor.block() != vorher.block() || cursor.position() == vorher.position()) {
        return;
    }
    // From row to row of a broken line: on to the line after it, or back to the one before.
    const auto anker = (event->modifiers() & Qt::ShiftModifier) != 0 ? QTextCursor::KeepAnchor
                                                                     : QTextCursor::MoveAnchor;
    if (runter) {
        if (!cursor.movePosition(QTextCursor::NextBlock, anker)) {
            cursor.movePosition(QTextCursor::EndOfBlock, anker);
        }
    } else if (!cursor.movePosition(QTextCursor::PreviousBlock, anker)) {
        cursor.movePosition(QTextCursor::StartOfBlock, anker);
    }
    setTextCursor(cursor);
}

bool ZeilenMemo::weiter(int /*position*/) const {
    return false;
}

void ZeilenMemo::zeichenweise(const QKeyEvent* event) {
    const bool ohneAndere = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool schritt =
        (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) && ohneAndere;
    // Home lands where the line's first digit, sign or word stands, past any padding.
    const bool anfang = event->key() == Qt::Key_Home && ohneAndere;
    if (!schritt && !anfang) {
        return;
    }
    const bool links = event->key() == Qt::Key_Left;
    const auto richtung = links ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter;
    const auto anker = (event->modifiers() & Qt::ShiftModifier) != 0 ? QTextCursor::KeepAnchor
                                                                     : QTextCursor::MoveAnchor;
    QTextCursor cursor = textCursor();
    const QString text = toPlainText();
    // A blank at the caret is the one a screen reader would say; the line's end is never one.
    // A character said with the one before it (its words start where that one's do) is passed
    // with it: Right goes past it, Left on to the first of them.
    const auto mitVorigem = [&](int bei) {
        return bei > 0 && text.at(bei - 1) != QChar::LineFeed &&
               gesprochenBei(bei) == gesprochenBei(bei - 1);
    };
    const auto vorbei = [&] {
        const int bei = cursor.position();
        return bei < text.size() && text.at(bei) != QChar::LineFeed &&
               (text.at(bei) == u' ' || (schritt && (weiter(bei) || mitVorigem(bei))));
    };
    while (vorbei() && cursor.movePosition(richtung, anker)) {
    }
    setTextCursor(cursor);
}

QString ZeilenMemo::kopie() const {
    const QTextCursor auswahl = textCursor();
    const int anfang = auswahl.selectionStart();
    const int ende = auswahl.selectionEnd();
    QStringList zeilen;
    for (QTextBlock block = document()->findBlock(anfang);
         block.isValid() && block.position() <= ende; block = block.next()) {
        const int von = std::max(anfang, block.position()) - block.position();
        const int bis = std::min(ende, block.position() + block.length() - 1) - block.position();
        if (bis <= von && block.position() == ende && !zeilen.isEmpty()) {
            // The selection ends with the line feed before this line.
            zeilen.append(QString());
            break;
        }
        QString zeile = block.text().mid(von, std::max(0, bis - von));
        zeile.remove(QChar(gruppenTrenner));
        const int nummer = block.blockNumber();
        if (von == 0 && bis > 0 && nummer < angezeigt.size() && !angezeigt[nummer].wort.isEmpty()) {
            zeile.prepend(angezeigt[nummer].wort.leftJustified(wortLaenge + luecke));
        }
        zeilen.append(zeile);
    }
    return zeilen.join(u'\n');
}

QMimeData* ZeilenMemo::createMimeDataFromSelection() const {
    auto* daten = new QMimeData;
    daten->setText(kopie());
    return daten;
}

QString ZeilenMemo::gesprochenerText() const {
    QStringList texte;
    for (const MemoZeile& zeile : angezeigt) {
        texte.append(zeile.gesprochen);
    }
    return texte.join(u'\n');
}
// Each line's line feed stands at its end in both texts.
int ZeilenMemo::gesprochenBei(int stelle) const {
    int gezeigt = 0;
    int gesprochen = 0;
    for (const MemoZeile& zeile : angezeigt) {
        const auto laenge = static_cast<int>(zeile.text.size());
        if (stelle <= gezeigt + laenge) {
            return gesprochen + zeile.stellen.at(std::max(0, stelle - gezeigt));
        }
        gezeigt += laenge + 1;
        gesprochen += static_cast<int>(zeile.gesprochen.size()) + 1;
    }
    return std::max(0, gesprochen - 1);
}

int ZeilenMemo::gezeigtBei(int gesprochen) const {
    int gezeigt = 0;
    int anfang = 0;
    for (const MemoZeile& zeile : angezeigt) {
        const auto laenge = static_cast<int>(zeile.gesprochen.size());
        if (gesprochen <= anfang + laenge) {
            // The last character whose words start at or before the place.
            const auto spalte = std::upper_bound(zeile.stellen.begin(), zeile.stellen.end(),
                                                 std::max(0, gesprochen - anfang)) -
                                zeile.stellen.begin() - 1;
            return gezeigt + static_cast<int>(std::max<qsizetype>(0, spalte));
        }
        gezeigt += static_cast<int>(zeile.text.size()) + 1;
        anfang += laenge + 1;
    }
    return std::max(0, gezeigt - 1);
}
