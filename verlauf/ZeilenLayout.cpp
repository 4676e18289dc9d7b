// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZeilenLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <utility>

ZeilenLayout::ZeilenLayout(QTextDocument* dokument, QList<bool> mitWort, QList<bool> umbrechbar)
    : QPlainTextDocumentLayout(dokument), mitWort(std::move(mitWort)),
      umbrechbar(std::move(umbrechbar)) {}

int ZeilenLayout::raumUeber(const QTextBlock& block) const {
    return mitWort.value(block.blockNumber()) ? wortRaum : 0;
}

bool ZeilenLayout::bricht(const QTextBlock& block) const {
    return umbrechbar.value(block.blockNumber());
}

bool ZeilenLayout::anpassen(const QTextBlock& block, bool neuUmbrechen) const {
    QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) {
        // Not laid out yet: adjusted when it is.
        return false;
    }
    const int raum = raumUeber(block);
    const auto umbruch = umbruchBreite > 0 && bricht(block)
                             ? QTextOption::WrapAtWordBoundaryOrAnywhere
                             : QTextOption::NoWrap;
    // The plain layout lays every block out from the document's option, at no break, from the
    // block's top; a block it laid out again shows that way.
    if (bricht(block) && (neuUmbrechen || layout->textOption().wrapMode() != umbruch)) {
        QTextOption option = layout->textOption();
        option.setWrapMode(umbruch);
        layout->setTextOption(option);
        // As the plain layout lays a block out, but from below the room and at the width given.
        const qreal rand = document()->documentMargin();
        const qreal breite =
            umbruch == QTextOption::NoWrap ? qreal(QWIDGETSIZE_MAX) : umbruchBreite;
        qreal hoehe = raum;
        layout->beginLayout();
        for (QTextLine zeile = layout->createLine(); zeile.isValid();
             zeile = layout->createLine()) {
            zeile.setLeadingIncluded(true);
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(rand, hoehe));
            hoehe += zeile.height();
            if (zeile.leading() < 0) {
                hoehe += std::ceil(zeile.leading());
            }
        }
        layout->endLayout();
        QTextBlock geaendert = block;
        const int vorher = geaendert.lineCount();
        geaendert.setLineCount(layout->lineCount());
        return vorher != layout->lineCount();
    }
    const qreal weg = raum - layout->lineAt(0).y();
    if (weg != 0) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine zeile = layout->lineAt(i);
            zeile.setPosition(zeile.position() + QPointF(0, weg));
        }
    }
    return false;
}

void ZeilenLayout::einrichten(int raum, int breite, int feste) {
    const bool umbruchNeu = breite != umbruchBreite;
    const bool anders = umbruchNeu || raum != wortRaum || feste != festeBreite;
    wortRaum = raum;
    umbruchBreite = breite;
    festeBreite = feste;
    bool zeilenzahl = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A line that breaks is laid out now, so that the lines are counted right for the
        // scroll bar before it shows; the others as the text edit asks for them.
        if (bricht(block) && block.layout()->lineCount() == 0) {
            QPlainTextDocumentLayout::blockBoundingRect(block);
        }
        zeilenzahl = anpassen(block, umbruchNeu) || zeilenzahl;
    }
    if (anders || zeilenzahl) {
        emit documentSizeChanged(documentSize());
        emit update();
    }
}

QRectF ZeilenLayout::blockBoundingRect(const QTextBlock& block) const {
    // The plain layout lays a block out when it is first asked for its place.
    QRectF rechteck = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (!block.isValid() || (raumUeber(block) == 0 && !bricht(block))) {
        return rechteck;
    }
    const QTextLayout* layout = block.layout();
    const bool umbrechen = umbruchBreite > 0 && bricht(block);
    const bool frisch = layout->lineCount() > 0 &&
                        (layout->lineAt(0).y() != raumUeber(block) ||
                         (umbrechen && layout->textOption().wrapMode() == QTextOption::NoWrap));
    if (frisch) {
        anpassen(block, false);
        rechteck = QPlainTextDocumentLayout::blockBoundingRect(block);
    }
    return rechteck;
}

QSizeF ZeilenLayout::documentSize() const {
    QSizeF groesse = QPlainTextDocumentLayout::documentSize();
    // The plain layout takes the widest line unbroken: the lines that break would scroll.
    if (festeBreite >= 0) {
        groesse.setWidth(festeBreite);
    }
    return groesse;
}
