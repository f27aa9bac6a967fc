// SPDX-License-Identifier: MIT
#include "core/text_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct NumberText {
  bool negative = false;
  std::string digits;  // digits and at most one ".", blanks dropped
};

// Blanks, tabs and line feeds are dropped wherever they stand; then a sign,
// then digits with at most one point, up to the first other character.
NumberText ScanNumber(std::string_view text) {
  NumberText number;
  bool sign_allowed = true;
  bool point_seen = false;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (sign_allowed && (c == '-' || c == '+')) {
      number.negative = (c == '-');
      sign_allowed = false;
      continue;
    }
    sign_allowed = false;
    if (IsDigit(c)) {
      number.digits.push_back(c);
    } else if (c == '.' && !point_seen) {
      number.digits.push_back(c);
      point_seen = true;
    } else {
      break;
    }
  }
  return number;
}

// Up to 15 digits fit a double exactly, and one division by an exact power
// of ten is correctly rounded, as from_chars would be, only much faster.
bool ReadShortNumber(std::string_view digits, double& value) {
  static constexpr double kPowersOfTen[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t mantissa = 0;
  int places = -1;  // digits after the point, once it is seen
  int count = 0;
  for (char c : digits) {
    if (c == '.') {
      places = 0;
      continue;
    }
    if (++count > 15) return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (places >= 0) ++places;
  }
  value = static_cast<double>(mantissa) / kPowersOfTen[places < 0 ? 0 : places];
  return true;
}

// from_chars never looks at the locale: "." is the point everywhere.
double ReadLongNumber(const std::string& digits) {
  std::string number = digits.front() == '.' ? "0" + digits : digits;
  double value = 0.0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // A whole part with a nonzero digit overflows the double range; anything
    // else out of range is a fraction too small to hold, which reads 0.
    std::string_view whole(number.data(), std::min(number.find('.'), number.size()));
    bool overflow = whole.find_first_not_of('0') != std::string_view::npos;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// The common entry, up to 15 digits, read in one pass with nothing copied;
// false when the text holds more digits (then read as above).
bool ReadTypedNumber(std::string_view text, double& value) {
  static constexpr double kPowersOfTen[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = false;
  bool sign_allowed = true;
  bool point_seen = false;
  int digits = 0;
  int places = 0;
  std::uint64_t mantissa = 0;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (sign_allowed && (c == '-' || c == '+')) {
      negative = (c == '-');
      sign_allowed = false;
      continue;
    }
    sign_allowed = false;
    if (IsDigit(c)) {
      if (++digits > 15) return false;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      places += point_seen ? 1 : 0;
    } else if (c == '.' && !point_seen) {
      point_seen = true;
    } else {
      break;
    }
  }
  value = static_cast<double>(mantissa) / kPowersOfTen[places];
  // Never a negative zero.
  if (negative && value != 0.0) value = -value;
  return true;
}

// What a box holds once its rules have let it be: up to nine digits with at
// most one point, no blank and no sign. The digits fit an int, whose
// conversion to double is one instruction, and the value is that of the
// longer reading above (the same exact mantissa, the same one division).
// A logbook reads some thirty of these a row.
bool ReadBoxDigits(std::string_view text, double& value) {
  static constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (text.size() > 9) return false;
  int mantissa = 0;
  int places = 0;
  bool point_seen = false;
  for (char c : text) {
    auto digit = static_cast<unsigned>(c - '0');
    if (digit < 10) {
      mantissa = mantissa * 10 + static_cast<int>(digit);
      places += point_seen ? 1 : 0;
    } else if (c == '.' && !point_seen) {
      point_seen = true;
    } else {
      return false;
    }
  }
  value = static_cast<double>(mantissa) / kPowersOfTen[places];
  return true;
}

// Any other text. Kept out of line, so that the short path above does not
// pay for this one's string on every call.
[[gnu::noinline]] double ReadAnyNumber(std::string_view text) {
  double typed = 0.0;
  if (ReadTypedNumber(text, typed)) return typed;
  NumberText number = ScanNumber(text);
  if (number.digits.find_first_not_of('.') == std::string::npos) return 0.0;  // no digit at all
  double value = 0.0;
  if (!ReadShortNumber(number.digits, value)) value = ReadLongNumber(number.digits);
  if (value == 0.0) return 0.0;  // never a negative zero
  return number.negative ? -value : value;
}

}  // namespace

double TextValue(std::string_view text) {
  double value = 0.0;
  return ReadBoxDigits(text, value) ? value : ReadAnyNumber(text);
}

double RoundHalfUp(double x, double k) { return std::floor(x * k + 0.5) / k; }

std::string_view CharacterSlice(std::string_view text, int start, int count) {
  std::size_t pos = 0;
  auto skip_character = [&] {
    ++pos;
    while (pos < text.size() && IsContinuationByte(text[pos])) ++pos;
  };
  for (int i = 0; i < start && pos < text.size(); ++i) skip_character();
  std::size_t begin = pos;
  for (int i = 0; i < count && pos < text.size(); ++i) skip_character();
  return text.substr(begin, pos - begin);
}

int ColumnCount(std::string_view text) {
  int columns = 0;
  for (char c : text) columns += !IsContinuationByte(c);
  return columns;
}

TimePieces CutTime(std::string_view text) {
  auto after = [&text](std::string_view piece) { return text.substr(piece.data() + piece.size() - text.data()); };
  TimePieces t;
  t.hours = CharacterSlice(text, 0, 2);
  t.minutes = CharacterSlice(after(t.hours), 0, 2);
  t.seconds = CharacterSlice(after(t.minutes), 0, 2);
  return t;
}

double TimeTextHours(std::string_view text) {
  TimePieces t = CutTime(text);
  return TextValue(t.hours) + TextValue(t.minutes) / 60 + TextValue(t.seconds) / 3600;
}
