// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorbedingung.h"

#include <cstdio>
#include <cstdlib>

// Prints the failed condition with its place, then ends the process.
void vorbedingungVerletzt(const char* bedingung, const char* datei, int zeile) {
    std::fprintf(stderr, "%s:%d: %s: %s\n", datei, zeile, vorbedingungVerletztText, bedingung);
    // Runs no destructors; returning here instead would break the header's [[noreturn]].
    std::abort();
}
