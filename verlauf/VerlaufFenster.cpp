// SPDX-License-Identifier: GPL-3.0-or-later
#include "VerlaufFenster.h"

#include "Tasten.h"
#include "VerlaufPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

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
    inhalt->setVisible(true);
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
    if (type == QEvent::WindowActivate && watched == this) {
        oeffnend(false);
        return false;
    }
    const bool taste =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (taste && widget != nullptr && widget->window() != this && isVisible() &&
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
    return tasten::verlauf().trifft(taste) || tasten::verlaufSchliessen().trifft(taste);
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
