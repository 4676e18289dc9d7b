// SPDX-License-Identifier: GPL-3.0-or-later
// A need an operation or a counting step has of its caller, checked in every build: with NDEBUG
// an assert would fall silent, and a borrow past the first place or a division by 0 would then
// write past a string or never end instead of stopping here with the broken need named.
#pragma once

// What the stop writes before the broken need, to stderr.
inline constexpr char vorbedingungVerletztText[] = "Vorbedingung verletzt";

[[noreturn]] void vorbedingungVerletzt(const char* bedingung, const char* datei, int zeile);

#define VORBEDINGUNG(bedingung)                                                                    \
    ((bedingung) ? static_cast<void>(0) : vorbedingungVerletzt(#bedingung, __FILE__, __LINE__))
