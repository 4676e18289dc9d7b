// SPDX-License-Identifier: GPL-3.0-or-later
// What the Verlauf's keys did, told once each: a blind user has nothing else to go by, since a
// value taken into a field, a copy, a deletion and an emptied list change nothing where the
// focus is, or only the selected entry.
#pragma once

class Announcement;
class TQuadrivelmontaxierForm;

// A check's verdict after Return in a Prüfen field, and a refused answer's reason.
// "Zahl 1, 2 1 3 3" after Alt+1, "Kopiert, 2 1 3 3" after Ctrl+C, what was deleted after Delete
// and then, as an utterance of its own, the entry now selected; "Verlauf geleert" once it is
// empty.
void confirmVerlaufActions(TQuadrivelmontaxierForm& form, Announcement* announcement);
