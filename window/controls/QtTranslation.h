// SPDX-License-Identifier: GPL-3.0-or-later
// The window speaks German, so Qt's own words in it do too: the fields' context menus, the base
// field's steps. Debian ships them in qt6-translations-l10n.
#pragma once

// Installs Qt's German translation into the running application, once however often it is
// called; its file is read when Qt first asks for a word. Returns whether it is installed;
// without the translation Qt's words stay English.
bool loadQtGermanTranslation();
