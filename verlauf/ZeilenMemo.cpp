// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZeilenMemo.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Blanks between a word and the text, in the margin and in a copy.
constexpr int luecke = 2;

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
    qsizetype laengstesWort = 0;
    for (const MemoZeile& zeile : zeilen) {
        texte.append(zeile.text);
        laengstesWort = std::max(laengstesWort, zeile.wort.size());
    }
    // As the memo makes its own: plain, in its font, with nothing to undo.
    auto* dokument = new QTextDocument(this);
    dokument->setDocumentLayout(new QPlainTextDocumentLayout(dokument));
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
                              messen(zeilen, mass.key() < 0 ? QWIDGETSIZE_MAX : mass.key()));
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

ZeilenMemo::Mass ZeilenMemo::messen(const QList<MemoZeile>& zeilen, int zeilenbreite) const {
    // Laid out as the memo lays out its blocks: each line with its leading, in whole pixels of
    // each block.
    QTextOption option = document()->defaultTextOption();
    const bool einzeilig = lineWrapMode() == QPlainTextEdit::NoWrap;
    if (einzeilig) {
        option.setWrapMode(QTextOption::NoWrap);
    }
    Mass mass;
    if (einzeilig && QFontInfo(font()).fixedPitch()) {
        // Every character one column, every line one line: no line needs laying out but one.
        qsizetype laengste = 0;
        for (const MemoZeile& zeile : zeilen) {
            laengste = std::max(laengste, zeile.text.size());
        }
        QTextLayout layout(QString(laengste, u'0'), font());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(1, zeilenbreite));
        layout.endLayout();
        mass.breite = static_cast<int>(std::ceil(line.naturalTextWidth()));
        mass.hoehe = static_cast<int>(zeilen.size() * std::ceil(line.height()));
        return mass;
    }
    for (const MemoZeile& zeile : zeilen) {
        QTextLayout layout(zeile.text, font());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal block = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(std::max(1, zeilenbreite));
            block += line.height();
            mass.breite =
                std::max(mass.breite, static_cast<int>(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
        mass.hoehe += static_cast<int>(std::ceil(block));
    }
    return mass;
}

ZeilenMemo::Mass ZeilenMemo::gemessen(int zeilenbreite) const {
    // A text that is never wrapped has one size at every width.
    const int schluessel = lineWrapMode() == QPlainTextEdit::NoWrap ? -1 : zeilenbreite;
    if (font() != messSchrift) {
        masse.clear();
        messSchrift = font();
    }
    const auto bekannt = masse.constFind(schluessel);
    if (bekannt != masse.constEnd()) {
        return *bekannt;
    }
    const Mass mass = messen(angezeigt, schluessel < 0 ? QWIDGETSIZE_MAX : zeilenbreite);
    masse.insert(schluessel, mass);
    return mass;
}

int ZeilenMemo::textBreite() const {
    // The caret may stand after the last character.
    return gemessen(-1).breite + 2 * static_cast<int>(std::ceil(document()->documentMargin())) +
           cursorWidth();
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
    const Mass mass = gemessen(aussen - rahmen - randBreite() - 2 * rand - cursorWidth());
    // The memo counts a last line as shown only with a pixel to spare below it.
    return {aussen, rahmen + 2 * rand + 1 + mass.hoehe};
}

int ZeilenMemo::hoeheBei(int breite) const {
    const int hoehe = ganzSichtbar(breite).height();
    // The margin's words give way first: only a text wider than the whole memo scrolls.
    if (lineWrapMode() != QPlainTextEdit::NoWrap || 2 * frameWidth() + textBreite() <= breite) {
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
        int breite = ganz;
        if (lineWrapMode() == QPlainTextEdit::NoWrap) {
            const QScrollBar* senkrecht = verticalScrollBar();
            const int innen =
                contentsRect().width() - (senkrecht->isVisible() ? senkrecht->width() : 0);
            breite = std::clamp(innen - textBreite(), 0, ganz);
        }
        if (viewportMargins().left() != breite) {
            setViewportMargins(breite, 0, 0, 0);
        }
        const QRect innen = contentsRect();
        rand->setGeometry(innen.left(), innen.top(), breite, innen.height());
        rand->setVisible(breite > 0);
        if (!nochmal) {
            break;
        }
    }
}

void ZeilenMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    randEinpassen();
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

void ZeilenMemo::randZeichnen(QPaintEvent* event) {
    QPainter painter(rand);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    if (font() != wortSchrift) {
        woerter.clear();
        wortSchrift = font();
    }
    const QFontMetrics metrics = fontMetrics();
    const int platz = rand->width() - metrics.horizontalAdvance(QString(luecke, u' '));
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
        // On the line's own top, with the line's font: the words read with their lines.
        const int linie = oben + static_cast<int>(block.layout()->position().y());
        const QString wort = metrics.elidedText(angezeigt[nummer].wort, Qt::ElideRight, platz);
        // Laid out once: the same few words stand on every working's lines.
        auto text = woerter.find(wort);
        if (text == woerter.end()) {
            text = woerter.insert(wort, QStaticText(wort));
            text->setTextFormat(Qt::PlainText);
            text->prepare(QTransform(), font());
        }
        painter.drawStaticText(QPoint(0, linie), *text);
    }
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
