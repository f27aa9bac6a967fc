#include "output/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "output/decimal_digits.h"

namespace {

struct Pattern {
  int integer_digits = 0;  // least number of whole digits
  int decimals = 0;        // exact number of decimals
};

Pattern ParsePattern(std::string_view pattern) {
  Pattern p;
  auto point = pattern.find('.');
  p.integer_digits = static_cast<int>(pattern.substr(0, point).size());
  p.decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  return p;
}

// Writes a rounded decimal with at least `integer_digits` whole digits and
// exactly `decimals` decimals.
std::string FixedText(bool negative, const DecimalDigits& number, int integer_digits, int decimals) {
  const int whole = number.count == 0 ? 0 : std::max(number.point, 0);
  const int padding = std::max(integer_digits - whole, 0);
  const int sign = negative ? 1 : 0;
  std::string text(static_cast<std::size_t>(sign + padding + whole + (decimals > 0 ? decimals + 1 : 0)), '0');
  char* out = text.data();
  if (negative) *out++ = '-';
  out += padding;
  for (int i = 0; i < whole; ++i) *out++ = number.DigitAt(i);
  if (decimals > 0) {
    *out++ = '.';
    for (int i = 0; i < decimals; ++i) *out++ = number.DigitAt(number.point + i);
  }
  return text;
}

std::string PatternText(double magnitude_source, bool negative, int significant, std::string_view pattern) {
  Pattern p = ParsePattern(pattern);
  DecimalDigits number = RoundToDecimals(SignificantDigits(std::fabs(magnitude_source), significant), p.decimals);
  return FixedText(negative, number, p.integer_digits, p.decimals);
}

}  // namespace

std::string FormatPattern(std::int16_t value, std::string_view pattern) {
  return PatternText(value, value < 0, 17, pattern);
}

// A single holds about seven significant digits; the float widens to double
// exactly, and only then is it taken to seven digits.
std::string FormatPattern(float value, std::string_view pattern) {
  return PatternText(static_cast<double>(value), value < 0, 7, pattern);
}

std::string FormatPattern(double value, std::string_view pattern) {
  return PatternText(value, value < 0, 15, pattern);
}

std::string PlainNumberText(double value) {
  DecimalDigits number = SignificantDigits(std::fabs(value), 15);
  std::string text(1, value < 0 ? '-' : ' ');
  if (number.count == 0) {
    text += "0 ";
    return text;
  }
  // No "0" before the point below 1: .5, not 0.5.
  for (int i = 0; i < number.point; ++i) text.push_back(number.DigitAt(i));
  if (number.count > number.point) {
    text.push_back('.');
    // From a negative point, the zeros after the point come first.
    for (int i = number.point; i < number.count; ++i) text.push_back(number.DigitAt(i));
  }
  text.push_back(' ');
  return text;
}
