// SPDX-License-Identifier: GPL-3.0-or-later
// The Verlauf's own window: a normal window of the desktop beside the calculator's, which owns
// it in Qt's sense, so that it closes with it. Its content is the panel. Opened again in the same
// run, it comes back with the place and size the user left it at; nothing is kept beyond the run.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class TVerlaufPanel;

class TVerlaufFenster : public QWidget {
    Q_OBJECT

  public:
    // rechner: the calculator's window, which owns this one.
    explicit TVerlaufFenster(QWidget* rechner);

    TVerlaufPanel* panel() const { return inhalt; }

    // The place and size it had when it was closed last, if it was open before in this run.
    bool hatZuletzt() const { return zuletztOrt.has_value(); }
    // Shown with its frame's top left at ort and the size groesse inside the frame, or, if it was
    // open before, where and as it was then; the panel built first if this is the first time. The
    // focus goes to the list.
    void oeffnen(QPoint ort, QSize groesse);
    // Closed as by its close button.
    void schliessen() { close(); }

    // The window's size, frame excluded, that shows a panel of the given size.
    QSize fuerPanel(QSize panelGroesse) const;

    // The texts' size for the run: steps larger (above 0) or smaller than the desktop's font.
    int groessenStufe() const { return stufe; }

  signals:
    // Closed, by its keys or its close button: the focus may go back where it came from.
    void geschlossen();
    // A key that neither the Verlauf nor its focused control took: the calculator's keys (Return,
    // F1, Ctrl+Q) work here too.
    void andereTaste(QKeyEvent* event);

  protected:
    bool event(QEvent* event) override;
    // While it opens: the keys typed after Ctrl+H, which the window system still sends the
    // calculator's window until this one has the focus, go where the user sent them, here.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Ctrl+H and Escape close it.
    bool eigeneTaste(const QKeyEvent& event) const;
    // Ctrl+Plus, Ctrl+Minus and Ctrl+0: a step larger (1), smaller (-1) or back (0); else none.
    std::optional<int> groessenTaste(const QKeyEvent& event) const;
    void vergroessern(int schritt);

    void oeffnend(bool ja);

    TVerlaufPanel* inhalt;
    bool imOeffnen = false;
    int stufe = 0;
    std::optional<QPoint> zuletztOrt;
    QSize zuletztGroesse;
};
