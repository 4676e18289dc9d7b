// SPDX-License-Identifier: GPL-3.0-or-later
// The column of a working that a check names, marked: every character that stands in it, in
// every line, on a light ground, the one named on the selection's ground, and the caret before
// it, so that the arrow keys and a screen reader start there.
#pragma once

class QPlainTextEdit;

// The lines from von to bis are those that stand in the working's columns; the character named
// is at zeichen in line zeile.
void spalteMarkieren(QPlainTextEdit* memo, int zeile, int zeichen, int von, int bis);
void markeLoeschen(QPlainTextEdit* memo);
