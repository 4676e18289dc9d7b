// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufFenster.h"

#include "Tasten.h"
#include "VerlaufPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TVerlaufFenster::TVerlaufFenster(QWidget* rechner)
    : QWidget(rechner, Qt::Window), inhalt(new TVerlaufPanel(this)) {
    setObjectName(QStringLiteral("VerlaufFenster"));
    setWindowTitle(QStringLiteral("Verlauf – Quadrivelmontaxier"));
    // Heard with a pause, where a speech synthesiser names the dash: "Bindestrich".
    setAccessibleName(QStringLiteral("Verlauf, Quadrivelmontaxier"));
    // Hidden until first opened: a window that was never shown costs the start nothing.
    inhalt->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inhalt);
}

QSize TVerlaufFenster::fuerPanel(QSize panelGroesse) const {
    const QMargins rand = layout()->contentsMargins();
    return panelGroesse.grownBy(rand);
}

void TVerlaufFenster::oeffnen(QPoint ort, QSize groesse) {
    // Built and showing the selected entry before the window maps, so that it maps once, with
    // its texts.
    const bool ersteMal = !inhalt->aufgebaut();
    inhalt->setVisible(true);
    if (ersteMal) {
        for (QWidget* teil : inhalt->findChildren<QWidget*>()) {
            teil->installEventFilter(this);
        }
    }
    if (zuletztOrt) {
        ort = *zuletztOrt;
        groesse = zuletztGroesse;
    }
    resize(groesse);
    move(ort);
    show();
    raise();
    activateWindow();
    inhalt->VerlaufListBox->setFocus(Qt::OtherFocusReason);
    oeffnend(true);
}

void TVerlaufFenster::oeffnend(bool ja) {
    if (ja == imOeffnen) {
        return;
    }
    imOeffnen = ja;
    if (ja) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool TVerlaufFenster::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* teil = qobject_cast<QWidget*>(watched);
    if (type == QEvent::Wheel && teil != nullptr && teil->window() == this &&
        static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl with the wheel over any of its texts, as over a page of a browser.
        const int dreh = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (dreh != 0) {
            vergroessern(dreh > 0 ? 1 : -1);
        }
        return true;
    }
    if (type == QEvent::WindowActivate && watched == this) {
        oeffnend(false);
        return false;
    }
    const bool taste =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (taste && teil != nullptr && teil->window() != this && isVisible() &&
        QApplication::activePopupWidget() == nullptr &&
        QApplication::activeModalWidget() == nullptr) {
        QWidget* ziel = focusWidget() != nullptr ? focusWidget() : this;
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent weiter(type, key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                         key->isAutoRepeat(), key->count());
        QApplication::sendEvent(ziel, &weiter);
        return true;
    }
    return false;
}

bool TVerlaufFenster::eigeneTaste(const QKeyEvent& event) const {
    const int taste = event.keyCombination().toCombined();
    return tasten::verlauf().trifft(taste) || tasten::verlaufSchliessen().trifft(taste) ||
           groessenTaste(event).has_value();
}

std::optional<int> TVerlaufFenster::groessenTaste(const QKeyEvent& event) const {
    // The keypad's keys too, and Plus however the keyboard makes it.
    const int taste =
        (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)).toInt() | event.key();
    if (tasten::textGroesser().trifft(taste)) {
        return 1;
    }
    if (tasten::textKleiner().trifft(taste)) {
        return -1;
    }
    if (tasten::textNormal().trifft(taste)) {
        return 0;
    }
    return std::nullopt;
}

void TVerlaufFenster::vergroessern(int schritt) {
    // From a third smaller to about four times larger, for the run only.
    constexpr int kleinste = -2;
    constexpr int groesste = 8;
    constexpr qreal faktor = 1.2;
    stufe = schritt == 0 ? 0 : std::clamp(stufe + schritt, kleinste, groesste);
    QFont schrift;
    if (stufe != 0) {
        // Only the size: the texts keep their families, the working its fixed one.
        schrift.setPointSizeF(QApplication::font(this).pointSizeF() * std::pow(faktor, stufe));
    }
    inhalt->setFont(schrift);
    inhalt->Aufteilung->neuAufteilen();
}

bool TVerlaufFenster::event(QEvent* event) {
    // Taken as keys, not as shortcuts, so that they come after the keys typed before them.
    if (event->type() == QEvent::ShortcutOverride && eigeneTaste(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TVerlaufFenster::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> schritt = groessenTaste(*event)) {
        vergroessern(*schritt);
        return;
    }
    if (eigeneTaste(*event)) {
        close();
        return;
    }
    event->ignore();
    emit andereTaste(event);
}

void TVerlaufFenster::closeEvent(QCloseEvent* event) {
    // pos() of a window includes its frame, as move() takes it.
    zuletztOrt = pos();
    zuletztGroesse = size();
    QWidget::closeEvent(event);
    event->accept();
    oeffnend(false);
    hide();
    inhalt->setVisible(false);
    emit geschlossen();
}
