// SPDX-License-Identifier: GPL-3.0-or-later
#include "PruefenFeld.h"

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

PruefenAntwort::PruefenAntwort(QWidget* parent) : QPlainTextEdit(parent) {
    // Preferred in height lets a layout squeeze the verdict from the three lines of sizeHint to
    // the one of minimumSizeHint, without claiming spare height as Expanding would.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// The lines plus what surrounds them. With a line spacing of 18, a document margin of 4, no
// contents margins and a frame of 1, three lines take 54 + 8 + 2 = 64 and one takes 28.
int PruefenAntwort::hoehe(int zeilen) const {
    const QMargins rand = contentsMargins();
    return fontMetrics().lineSpacing() * zeilen +
           static_cast<int>(document()->documentMargin() * 2) + rand.top() + rand.bottom() +
           2 * frameWidth();
}

QSize PruefenAntwort::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), hoehe(antwortZeilen)};
}

QSize PruefenAntwort::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), hoehe(1)};
}

namespace {

// Alt with a character: a key of the window around, which a line edit would type.
bool fensterTaste(const QKeyEvent& event) {
    // Shift and the keypad flag are masked out, so Alt+Shift+P counts too. Ctrl+Alt, which Windows
    // reports for AltGr, does not and can still type its character. A key without text, such as
    // Alt+Left, stays with the line edit.
    return !event.text().isEmpty() &&
           (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
}

} // namespace

bool PruefenEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        fensterTaste(*static_cast<QKeyEvent*>(event))) {
        // With ShortcutOverride Qt asks the focused widget whether it wants a key before the
        // shortcuts get it; ignored here, the key is free to trigger one of the window's.
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void PruefenEdit::keyPressEvent(QKeyEvent* event) {
    if (fensterTaste(*event)) {
        // Reached when no shortcut took the key: ignored, it travels on to the parent widgets.
        event->ignore();
        return;
    }
    // The keypad's Enter carries KeypadModifier, hence the mask; with Shift or Ctrl held the key
    // goes on to QLineEdit.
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
      antwort_(new PruefenAntwort(this)) {
    setObjectName(name + QStringLiteral("Feld"));
    edit_->setObjectName(name + QStringLiteral("Edit"));
    edit_->setAccessibleName(zugang);
    // No buddy: a screen reader would take the caption for the field's name, colon and all,
    // and read the colon out.
    antwort_->setObjectName(name + QStringLiteral("Antwort"));
    antwort_->setAccessibleName(zugang + QStringLiteral(", Antwort"));
    antwort_->setReadOnly(true);
    // Set after setReadOnly, which chooses interaction flags of its own; selection by keyboard
    // gives the verdict a caret to read it with.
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

    connect(edit_, &PruefenEdit::pruefen, this, &TPruefenFeld::pruefen);
    connect(edit_, &QLineEdit::textChanged, this, &TPruefenFeld::geaendert);
    // A caret move counts only while the field holds the last accepted text. During a change the
    // text already differs from vorher_, and the caret of a text about to be refused must not
    // replace the one to put back.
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
        // With signals on, clear() would run geaendert; blocked, the text and caret kept for a
        // refusal have to be reset by hand below.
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
    // Without a check pruefen() returns at once, so a stale one cannot judge an answer after the
    // entry is gone.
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
    // The text goes to the check as it stands, an empty one included; judging it is the check's
    // part.
    const Urteil urteil = pruefer_(edit_->text().toStdString());
    const Pruefwort wort = pruefwort(urteil);
    antwortZeigen(wort.gezeigt);
    // Sent on each Return, also when the verdict is the same as before and antwortZeigen leaves
    // the text alone.
    emit geprueft(urteil, wort);
}

void TPruefenFeld::geaendert(const QString& text) {
    // Every way in (typing, a paste, a drop, an input method, a screen reader's edit) ends
    // here: a text longer than any answer is refused whole, the field as it was.
    if (antwortZuLang(text.toStdString())) {
        {
            // Unblocked, setText would re-enter geaendert, which would overwrite caretVorher_ with
            // the caret at the end before the next line uses it.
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
    // An accepted change clears the old verdict, and the reason of an earlier refusal with it.
    antwortZeigen(QString());
}

void TPruefenFeld::antwortZeigen(const QString& text) {
    // Setting the same text again would reset the caret and drop a selection in it.
    if (antwort_->toPlainText() != text) {
        antwort_->setPlainText(text);
    }
}
