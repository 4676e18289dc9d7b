// SPDX-License-Identifier: GPL-3.0-or-later
#include "PruefenFeld.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

// Lines the verdict shows without scrolling: the longest, of a quotient digit, takes two or
// three at a usual width.
constexpr int antwortZeilen = 3;

} // namespace

PruefenEdit::PruefenEdit(QWidget* parent) : QLineEdit(parent) {}

void PruefenEdit::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit pruefen();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TPruefenFeld::TPruefenFeld(const QString& name, const QString& beschriftung, const QString& zugang,
                           QWidget* parent)
    : QWidget(parent), beschriftung_(new QLabel(beschriftung, this)), edit_(new PruefenEdit(this)),
      antwort_(new QPlainTextEdit(this)) {
    setObjectName(name + QStringLiteral("Feld"));
    edit_->setObjectName(name + QStringLiteral("Edit"));
    edit_->setAccessibleName(zugang);
    beschriftung_->setBuddy(edit_);
    antwort_->setObjectName(name + QStringLiteral("Antwort"));
    antwort_->setAccessibleName(zugang + QStringLiteral(", Antwort"));
    antwort_->setReadOnly(true);
    antwort_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    antwort_->setTabChangesFocus(true);
    antwort_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    antwort_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(beschriftung_);
    zeile->addWidget(edit_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(zeile);
    layout->addWidget(antwort_);
    hoeheAnpassen();

    connect(edit_, &PruefenEdit::pruefen, this, &TPruefenFeld::pruefen);
    connect(edit_, &QLineEdit::textChanged, this, &TPruefenFeld::geaendert);
    connect(edit_, &QLineEdit::cursorPositionChanged, this, [this](int, int neu) {
        if (edit_->text() == vorher_) {
            caretVorher_ = neu;
        }
    });
    sperren(QString());
}

void TPruefenFeld::pruefenMit(Pruefer pruefer) {
    pruefer_ = std::move(pruefer);
    {
        const QSignalBlocker still(edit_);
        edit_->clear();
    }
    vorher_.clear();
    caretVorher_ = 0;
    edit_->setEnabled(true);
    edit_->setToolTip(QString());
    edit_->setAccessibleDescription(QString());
    antwortZeigen(QString());
}

void TPruefenFeld::sperren(const QString& grund) {
    pruefer_ = nullptr;
    {
        const QSignalBlocker still(edit_);
        edit_->clear();
    }
    vorher_.clear();
    caretVorher_ = 0;
    edit_->setEnabled(false);
    edit_->setToolTip(grund);
    edit_->setAccessibleDescription(grund);
    antwortZeigen(grund);
}

void TPruefenFeld::pruefen() {
    if (!pruefer_) {
        return;
    }
    const Urteil urteil = pruefer_(edit_->text().toStdString());
    const Pruefwort wort = pruefwort(urteil);
    antwortZeigen(wort.gezeigt);
    emit geprueft(urteil, wort);
}

void TPruefenFeld::geaendert(const QString& text) {
    // Every way in (typing, a paste, a drop, an input method, a screen reader's edit) ends
    // here: a text longer than any answer is refused whole, the field as it was.
    if (antwortZuLang(text.toStdString())) {
        {
            const QSignalBlocker still(edit_);
            edit_->setText(vorher_);
            edit_->setCursorPosition(caretVorher_);
        }
        const QString grund = antwortZuLangGrund();
        antwortZeigen(grund);
        emit abgelehnt(grund);
        return;
    }
    vorher_ = text;
    caretVorher_ = edit_->cursorPosition();
    antwortZeigen(QString());
}

void TPruefenFeld::antwortZeigen(const QString& text) {
    if (antwort_->toPlainText() != text) {
        antwort_->setPlainText(text);
    }
}

void TPruefenFeld::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        hoeheAnpassen();
    }
}

void TPruefenFeld::hoeheAnpassen() {
    const QMargins rand = antwort_->contentsMargins();
    antwort_->setFixedHeight(antwort_->fontMetrics().lineSpacing() * antwortZeilen +
                             static_cast<int>(antwort_->document()->documentMargin() * 2) +
                             rand.top() + rand.bottom() + 2 * antwort_->frameWidth());
}
