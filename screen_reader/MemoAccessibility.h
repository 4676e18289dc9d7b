// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the read-only memos of lines, the bases and the working: the
// lines in the words the memo gives for them, so that "Basis 2: 1010" is not read as a thousand
// and ten, with caret and selection as shown and every boundary answered at once. By character
// each shown character is its words: a sign its word ("mal"), an exponent "hoch 4".
#pragma once

// Makes every ZeilenMemo, the working's memo too, report the interface above.
void installMemoAccessibility();
