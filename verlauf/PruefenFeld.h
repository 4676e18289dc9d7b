// SPDX-License-Identifier: GPL-3.0-or-later
// A field in which a learner types their own answer, and the verdict below it: "Prüfen:" under
// a working, the same under the way of a conversion. Return checks; the verdict stands in a
// read-only text, and goes out once as a signal for a screen reader to say and for the working
// to mark its place. Typing again clears the verdict. The field knows nothing of what it checks:
// whoever places it gives it the check of the entry shown, or the reason there is none.
#pragma once

#include "Pruefwort.h"
#include "pruefen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QEvent;
class QKeyEvent;
class QLabel;

// The line a learner types in. Return and Enter check and end there: the calculator's window,
// which repeats its last command on Return, never sees them.
class PruefenEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit PruefenEdit(QWidget* parent = nullptr);

  signals:
    void pruefen();

  protected:
    // Alt with a letter or digit is left to the window around (Alt+P, Alt+1), not typed.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The verdict, read-only: three lines high where there is room, one where there is not (a
// large font on a small screen), scrolling then.
class PruefenAntwort : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit PruefenAntwort(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    int hoehe(int zeilen) const;
};

class TPruefenFeld : public QWidget {
    Q_OBJECT

  public:
    // name gives the object names: name + "Edit" for the field, name + "Antwort" for the
    // verdict; beschriftung the caption ("Prüfen:") and zugang the field's accessible name.
    TPruefenFeld(const QString& name, const QString& beschriftung, const QString& zugang,
                 QWidget* parent = nullptr);

    using Pruefer = std::function<Urteil(const std::string& antwort)>;
    // The check of the entry now shown: field and verdict emptied, the field enabled.
    void pruefenMit(Pruefer pruefer);
    // Nothing to check: field and verdict emptied, the field disabled, the reason shown.
    void sperren(const QString& grund);

    PruefenEdit* edit() const { return edit_; }
    PruefenAntwort* antwort() const { return antwort_; }
    QLabel* beschriftung() const { return beschriftung_; }

  signals:
    // After Return, with the verdict as shown and spoken.
    void geprueft(const Urteil& urteil, const Pruefwort& wort);
    // A text longer than any answer refused whole, with the reason.
    void abgelehnt(const QString& grund);

  private:
    void pruefen();
    void geaendert(const QString& text);
    void antwortZeigen(const QString& text);

    QLabel* beschriftung_;
    PruefenEdit* edit_;
    PruefenAntwort* antwort_;
    Pruefer pruefer_;
    QString vorher_; // the field's text before the last change, for a refusal to put back
    int caretVorher_ = 0;
};
