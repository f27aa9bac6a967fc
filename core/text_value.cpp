// SPDX-License-Identifier: MIT
#include "core/text_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/powers_of_ten.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

constexpr int kExactDigits = 15;  // 10^15 < 2^53: a mantissa of 15 digits is exact

// The nearest double to the digits of a span with at most one point and
// blanks among them, from from_chars, which never looks at the locale: "."
// is the point everywhere. Out of line, so that the short numbers do not pay
// for its string.
[[gnu::noinline]] double NearestDouble(std::string_view span) {
  std::string digits;
  for (char c : span)
    if (!IsBlank(c)) digits.push_back(c);
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // A whole part with a nonzero digit overflows the double range; anything
    // else out of range is a fraction too small to hold, which reads 0.
    const std::string_view whole = std::string_view(digits).substr(0, digits.find('.'));
    value = whole.find_first_not_of('0') != std::string_view::npos ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

// Blanks, tabs and line feeds are dropped wherever they stand; then a sign,
// then digits with at most one point, up to the first other character.
double TextValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;

  const std::size_t start = i;
  int digits = 0;
  int digits_before_point = -1;  // until the point is seen
  std::uint64_t mantissa = 0;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit < 10) {
      ++digits;
      mantissa = mantissa * 10 + digit;
    } else if (text[i] == '.' && digits_before_point < 0) {
      digits_before_point = digits;
    } else if (!IsBlank(text[i])) {
      break;
    }
  }
  if (digits == 0) return 0.0;
  // Up to 15 digits, the mantissa and 10^places are exact, so their quotient
  // is rounded once: the very double that from_chars gives. This path is
  // kept for speed: a logbook reads some thirty texts a row, and from_chars
  // for every one costs a million-row logbook half a second of its 2 s.
  const int places = digits_before_point < 0 ? 0 : digits - digits_before_point;
  const double value = digits <= kExactDigits
                           ? static_cast<double>(static_cast<std::int64_t>(mantissa)) / kPowersOfTen[places]
                           : NearestDouble(text.substr(start, i - start));
  if (value == 0.0) return 0.0;  // never a negative zero
  return negative ? -value : value;
}

double RoundHalfUp(double x, double k) { return std::floor(x * k + 0.5) / k; }

TimePieces CutTime(std::string_view text) {
  // Each piece starts where the one before it ends: one walk over the text.
  TimePieces t;
  t.hours = CharacterSlice(text, 0, 2);
  std::string_view rest = text.substr(t.hours.size());
  t.minutes = CharacterSlice(rest, 0, 2);
  t.seconds = CharacterSlice(rest.substr(t.minutes.size()), 0, 2);
  return t;
}

double TimeTextHours(std::string_view text) {
  TimePieces t = CutTime(text);
  return TextValue(t.hours) + TextValue(t.minutes) / 60 + TextValue(t.seconds) / 3600;
}
