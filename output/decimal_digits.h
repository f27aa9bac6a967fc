// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// A non-negative decimal number as a digit string: value = 0.d1d2d3... times
// 10^point, that is, the first `point` digits are the whole part (point may be
// zero or negative for a fraction, or beyond the digits for trailing zeros).
struct DecimalDigits {
  std::array<char, 20> digits{};  // no leading or trailing zeros
  int count = 0;                   // zero has no digits
  int point = 0;

  char DigitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

// The exact binary magnitude rounded to `significant` digits, half away from
// zero. Valid for any finite magnitude and 1 <= significant <= 17.
DecimalDigits SignificantDigits(double magnitude, int significant);

// The same number rounded to `decimals` places after the point, half away
// from zero, on the decimal digits themselves (so 5.55 at one decimal is 5.6).
DecimalDigits RoundToDecimals(DecimalDigits number, int decimals);
