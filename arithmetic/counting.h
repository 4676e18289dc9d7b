// SPDX-License-Identifier: GPL-3.0-or-later
// Digit strings of a base from 2 to 10 and the two counting steps every operation is built from.
//
// A digit string is most significant digit first; positions count from 1 at the left. Numbers
// never become machine integers: they change only by one unit at one position at a time.
// addieren and subtrahieren count one number into or out of another digit by digit; the
// operations of operations.h are built on them.
#pragma once

#include <cstddef>
#include <string>

// The bases the calculator works in, from kleinsteBasis to groessteBasis: the one home of 2 and 10.
inline constexpr int kleinsteBasis = 2;
inline constexpr int groessteBasis = 10;
// The base everyone reads: the ways of a conversion go through it, the Verlauf converts there
// unless told otherwise, and a screen reader reads its numbers right, as numbers.
inline constexpr int zehnerBasis = 10;

// Whether the calculator works in this base.
bool basisgueltig(int basis);

// The current base, the arithmetic's one piece of state. The window's base field writes it and
// keeps it within kleinsteBasis..groessteBasis; whatever counts in another base for a while (a
// command, a conversion, a working) borrows it with a BaseGuard, which puts it back.
extern int stellenwert;

// Whether an 8-bit code is a digit of the base: "0" up to the character basis - 1 places after it.
// The one home of that rule, for the check and for its reason.
bool istZiffer(unsigned char code, int basis);

// True when every character is a digit of the current base; the empty string passes.
bool zahlgueltig(const std::string& s);

// A number as a command passes it on: digits of the base, at least one, and no leading zero
// unless the number is 0.
bool normalisiert(const std::string& s, int basis);

// s without its leading zeros, never empty: "" and "000" both give "0".
std::string nullenweg(std::string s);

// n zeros; none when n <= 0.
std::string nullen(std::ptrdiff_t n);

std::size_t maximum(std::size_t a, std::size_t b);

// One unit up at position p, carrying to the left. The caller leaves room for the carry.
void erhoehen(std::string& s, std::size_t p);

// One unit down at position p, borrowing from the left. The caller makes sure the value is there.
void erniedrigen(std::string& s, std::size_t p);

// a + b for strings of equal length, counted with erhoehen; the result keeps a's length.
std::string addieren(std::string a, const std::string& b);

// a - b, b aligned at the right end of a and not larger; counted with erniedrigen.
std::string subtrahieren(std::string a, const std::string& b);
