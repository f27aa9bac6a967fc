// SPDX-License-Identifier: MIT
#include "output/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/powers_of_ten.h"

namespace {

// Adds one unit in the last digit, carrying leftwards; "999" becomes "1" one
// place higher.
void IncrementLastDigit(DecimalDigits& number) {
  while (number.count > 0) {
    char& last = number.digits[number.count - 1];
    if (last != '9') {
      ++last;
      return;
    }
    --number.count;
  }
  number.digits[0] = '1';
  number.count = 1;
  ++number.point;
}

void DropTrailingZeros(DecimalDigits& number) {
  while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
  if (number.count == 0) number.point = 0;
}

// Keeps the first `significant` of the given digits, rounding half away from
// zero on whether the rest starts with 5 or more.
DecimalDigits KeepDigits(const char* digits, int count, int point, int significant, bool round_up) {
  DecimalDigits result;
  result.count = count < significant ? count : significant;
  for (int i = 0; i < result.count; ++i) result.digits[i] = digits[i];
  result.point = point;
  if (round_up) IncrementLastDigit(result);
  DropTrailingZeros(result);
  return result;
}

// Scientific digits of the magnitude: the mantissa's digits without the
// point, and the decimal exponent. With precision < 0, the shortest digits
// that read back as the same double; otherwise exactly precision + 1 digits,
// correctly rounded from the exact binary value.
int ScientificDigits(double magnitude, int precision, char* digits, int capacity, int& exponent) {
  char buffer[1200];  // enough for the exact expansion of any double
  auto result = precision < 0
                    ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
                    : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
  const char* end = result.ptr;
  const char* e = buffer;
  int count = 0;
  for (; e < end && *e != 'e'; ++e)
    if (*e != '.' && count < capacity) digits[count++] = *e;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  return count;
}

// A whole number with no more digits than are kept needs no rounding, and
// reading it as an integer is much faster (exact: it lies below 2^53).
bool WholeNumberDigits(double magnitude, int significant, DecimalDigits& out) {
  double limit = kPowersOfTen[significant < 15 ? significant : 15];
  if (magnitude >= limit || magnitude != std::floor(magnitude)) return false;
  auto result = std::to_chars(out.digits.data(), out.digits.data() + out.digits.size(),
                              static_cast<std::uint64_t>(magnitude));
  out.count = static_cast<int>(result.ptr - out.digits.data());
  out.point = out.count;
  DropTrailingZeros(out);
  return true;
}

// A double that is the nearest one to a decimal of k <= 7 places and at most
// 15 digits lies within half its spacing (2^-53 of itself) of that decimal,
// far inside half a unit of the 15th digit: the decimal is then exactly the
// rounded value. Most figures of the worked sight are such decimals (logs to
// five places, minutes to tenths), and finding them this way is cheap.
bool ShortDecimalDigits(double magnitude, DecimalDigits& out) {
  if (magnitude >= 1e8) return false;
  for (int k = 1; k <= 7; ++k) {
    double scaled = std::nearbyint(magnitude * kPowersOfTen[k]);
    if (scaled / kPowersOfTen[k] != magnitude) continue;
    if (scaled >= 1e15) return false;
    auto n = static_cast<std::uint64_t>(scaled);
    char digits[20];
    auto result = std::to_chars(digits, digits + sizeof digits, n);
    int count = static_cast<int>(result.ptr - digits);
    out = KeepDigits(digits, count, count - k, 15, false);
    return true;
  }
  return false;
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude, int significant) {
  DecimalDigits result;
  if (magnitude == 0) return result;
  if (WholeNumberDigits(magnitude, significant, result)) return result;

  char digits[24];
  int exponent = 0;
  // A double lies within 2^-53 of its shortest digits, far inside half a unit
  // of the 15th digit: when those digits are 15 or fewer, they are exactly
  // the rounded value. (Not so for a single's seven digits, whose spacing can
  // reach the seventh digit.)
  if (significant == 15) {
    if (ShortDecimalDigits(magnitude, result)) return result;
    int count = ScientificDigits(magnitude, -1, digits, 24, exponent);
    if (count <= 15) return KeepDigits(digits, count, exponent + 1, 15, false);
  }

  // Eight guard digits decide the rounding unless they read exactly 5000...,
  // where the value may lie a hair below the half; then the exact expansion
  // (at most 767 significant digits for a double) settles it.
  constexpr int kGuard = 8;
  ScientificDigits(magnitude, significant - 1 + kGuard, digits, 24, exponent);
  bool round_up = digits[significant] >= '5';
  bool ambiguous = digits[significant] == '5';
  for (int i = significant + 1; ambiguous && i < significant + kGuard; ++i) ambiguous = digits[i] == '0';
  if (ambiguous) {
    char exact[24];
    int exact_exponent = 0;
    ScientificDigits(magnitude, 800, exact, 24, exact_exponent);
    round_up = exact[significant] >= '5';
  }
  return KeepDigits(digits, significant, exponent + 1, significant, round_up);
}

DecimalDigits RoundToDecimals(DecimalDigits number, int decimals) {
  int keep = number.point + decimals;  // digits that stay
  if (keep >= number.count) return number;
  if (keep < 0) return {};
  bool round_up = number.digits[keep] >= '5';
  number.count = keep;
  if (round_up) {
    if (number.count == 0) {
      // Everything was dropped but the half went up: one unit in the last place.
      number.digits[0] = '1';
      number.count = 1;
      number.point = -decimals + 1;
      return number;
    }
    IncrementLastDigit(number);
  }
  DropTrailingZeros(number);
  return number;
}
