#include "output/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Adds one unit in the last digit, carrying leftwards; "999" becomes "1" one
// place higher.
void IncrementLastDigit(DecimalDigits& number) {
  for (int i = static_cast<int>(number.digits.size()) - 1; i >= 0; --i) {
    if (number.digits[i] != '9') {
      ++number.digits[i];
      return;
    }
    number.digits.pop_back();
  }
  number.digits = "1";
  ++number.point;
}

void DropTrailingZeros(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

// A whole number with no more digits than are kept needs no rounding, and
// reading it as an integer is much faster (exact: it lies below 2^53).
bool WholeNumberDigits(double magnitude, int significant, DecimalDigits& out) {
  static constexpr double kPowersOfTen[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  double limit = kPowersOfTen[significant < 15 ? significant : 15];
  if (magnitude >= limit || magnitude != std::floor(magnitude)) return false;
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(magnitude));
  (void)ec;
  out.digits.assign(buffer, end);
  out.point = static_cast<int>(out.digits.size());
  DropTrailingZeros(out);
  return true;
}

// Scientific digits of the magnitude with `precision` digits after the first.
// to_chars rounds the exact binary value correctly at that precision.
void ScientificDigits(double magnitude, int precision, std::string& mantissa, int& exponent) {
  static constexpr int kBufferSize = 1200;  // enough for the exact expansion of any double
  std::array<char, kBufferSize> buffer;
  auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, precision);
  (void)ec;
  const char* e = buffer.data();
  while (e < end && *e != 'e') ++e;
  mantissa.clear();
  for (const char* c = buffer.data(); c < e; ++c)
    if (*c != '.') mantissa.push_back(*c);
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
}

}  // namespace

DecimalDigits SignificantDigits(double magnitude, int significant) {
  DecimalDigits result;
  if (magnitude == 0) return result;
  if (WholeNumberDigits(magnitude, significant, result)) return result;

  // Eight guard digits decide the rounding unless they read exactly 5000...,
  // where the value may lie a hair below the half; then the exact expansion
  // (at most 767 significant digits for a double) settles it.
  constexpr int kGuard = 8;
  std::string mantissa;
  int exponent = 0;
  ScientificDigits(magnitude, significant - 1 + kGuard, mantissa, exponent);
  bool round_up = mantissa[significant] >= '5';
  if (mantissa.compare(significant, kGuard, "50000000") == 0) {
    std::string exact;
    int exact_exponent = 0;
    ScientificDigits(magnitude, 800, exact, exact_exponent);
    round_up = exact[significant] >= '5';
  }
  result.digits = mantissa.substr(0, significant);
  result.point = exponent + 1;
  if (round_up) IncrementLastDigit(result);
  DropTrailingZeros(result);
  return result;
}

DecimalDigits RoundToDecimals(DecimalDigits number, int decimals) {
  int keep = number.point + decimals;  // digits that stay
  if (keep >= static_cast<int>(number.digits.size())) return number;
  if (keep < 0) return {};
  bool round_up = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (round_up) {
    if (number.digits.empty()) {
      // Everything was dropped but the half went up: one unit in the last place.
      number.digits = "1";
      number.point = -decimals + 1;
    } else {
      IncrementLastDigit(number);
    }
  }
  DropTrailingZeros(number);
  if (number.digits.empty()) number.point = 0;
  return number;
}
