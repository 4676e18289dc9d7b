// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufPlatz.h"

#include <algorithm>

namespace {

// Room for a compositor's panel of 32 pixels and then some, on the side it stands on.
constexpr int panelRand = 48;

// The start of a window of the given length on a line of the area from anfang on, of the area's
// length, as near wanted as the area allows.
int imBereich(int wanted, int laenge, int anfang, int bereich) {
    return std::clamp(wanted, anfang, anfang + std::max(0, bereich - laenge));
}

} // namespace

QRect verlaufBereich(QRect verfuegbar, QRect bildschirm, bool platziertSelbst) {
    if (platziertSelbst || verfuegbar != bildschirm) {
        return verfuegbar;
    }
    // Where the panel stands is not told: a margin at each edge of the height, where panels are.
    return verfuegbar.adjusted(0, panelRand, 0, -panelRand);
}

QSize verlaufAussen(QSize gewuenscht, QMargins rahmen, QRect bereich) {
    const QSize aussen = gewuenscht.grownBy(rahmen);
    return bereich.isEmpty() ? aussen : aussen.boundedTo(bereich.size());
}

QPoint verlaufOrt(QRect rechner, QSize aussen, QRect bereich) {
    const int oben = imBereich(rechner.top(), aussen.height(), bereich.top(), bereich.height());
    const int links = imBereich(rechner.left(), aussen.width(), bereich.left(), bereich.width());
    for (const QPoint ort :
         {QPoint(rechner.right() + 1, oben), QPoint(rechner.left() - aussen.width(), oben),
          QPoint(links, rechner.bottom() + 1)}) {
        if (bereich.contains(QRect(ort, aussen))) {
            return ort;
        }
    }
    return {links, oben};
}
