// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <string_view>

#include "core/utf8.h"  // CharacterSlice, ColumnCount: a time is cut in characters

// The number at the start of an entry text: blanks, tabs and line feeds are
// dropped wherever they stand, then an optional sign, then digits with at most
// one "." (never a locale's comma). Reading stops at the first character that
// cannot continue the number; a text without a leading number reads 0. Other
// notations (exponents, radix prefixes) are not numbers here: "1e5" reads 1.
// A digit string too long for a double reads as an infinity of its sign.
double TextValue(std::string_view text);

// floor(x * k + 0.5) / k: halves go up, toward plus infinity, for negative
// values too (RoundHalfUp(-2.5, 1) is -2). Inline: a logbook row rounds
// a dozen figures, and a call sets aside every figure its caller holds.
inline double RoundHalfUp(double x, double k) { return std::floor(x * k + 0.5) / k; }

// The pieces of a time typed as hhmmss: characters 1-2, 3-4 and 5-6; a
// piece beyond the end of a shorter text is short or empty.
struct TimePieces {
  std::string_view hours, minutes, seconds;
};
TimePieces CutTime(std::string_view text);

// The hours of a time typed as hhmmss on the 24-hour clock: characters 1-2,
// 3-4 and 5-6 read as hours, minutes and seconds; a piece beyond the end of
// a shorter text counts 0 (so "1230" is 12.5).
double TimeTextHours(std::string_view text);
