#include "output/number_format.h"

#include <cmath>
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
  const int count = static_cast<int>(number.digits.size());
  auto digit_at = [&](int i) { return i >= 0 && i < count ? number.digits[i] : '0'; };
  std::string text;
  if (negative) text.push_back('-');
  int whole = number.digits.empty() ? 0 : std::max(number.point, 0);
  for (int i = whole; i < integer_digits; ++i) text.push_back('0');
  for (int i = 0; i < whole; ++i) text.push_back(digit_at(i));
  if (decimals > 0) {
    text.push_back('.');
    for (int i = 0; i < decimals; ++i) text.push_back(digit_at(number.point + i));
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
  if (number.digits.empty()) {
    text += "0 ";
    return text;
  }
  const int count = static_cast<int>(number.digits.size());
  // No "0" before the point below 1: .5, not 0.5.
  for (int i = 0; i < number.point; ++i) text.push_back(i < count ? number.digits[i] : '0');
  if (count > number.point) {
    text.push_back('.');
    for (int i = number.point; i < 0; ++i) text.push_back('0');
    text.append(number.digits, std::max(number.point, 0), std::string::npos);
  }
  text.push_back(' ');
  return text;
}
