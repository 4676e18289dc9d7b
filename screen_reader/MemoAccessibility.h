// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the read-only memos of lines: their text, caret and selection
// as shown, every boundary answered at once from the text itself, and each line in the words
// the memo gives for it, so that "Basis 2: 1010" is not read as a thousand and ten.
#pragma once

// Makes every ZeilenMemo report the interface above.
void installMemoAccessibility();
