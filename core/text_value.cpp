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

// The number's characters with the blanks dropped, read by std::from_chars,
// which never looks at the locale: "." is the point everywhere.
double ReadLongNumber(std::string_view text) {
  std::string number;
  number.reserve(text.size());
  bool negative = false;
  bool sign_allowed = true;
  bool point_seen = false;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (sign_allowed && (c == '-' || c == '+')) {
      negative = (c == '-');
      sign_allowed = false;
      continue;
    }
    sign_allowed = false;
    if (IsDigit(c)) {
      number.push_back(c);
    } else if (c == '.' && !point_seen) {
      number.push_back(c);
      point_seen = true;
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return 0.0;
  if (number.front() == '.') number.insert(number.begin(), '0');

  double value = 0.0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // A whole part with a nonzero digit overflows the double range; anything
    // else out of range is a fraction too small to hold, which reads 0.
    std::string_view whole(number.data(), std::min(number.find('.'), number.size()));
    bool overflow = whole.find_first_not_of('0') != std::string_view::npos;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (value == 0.0) return 0.0;  // never a negative zero
  return negative ? -value : value;
}

}  // namespace

double TextValue(std::string_view text) {
  // Entries are short: up to 15 digits fit a double exactly, and one division
  // by an exact power of ten is correctly rounded, as from_chars would be.
  static constexpr double kPowersOfTen[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t mantissa = 0;
  int digits = 0;  // significant digits gathered
  int places = 0;  // of them after the point
  bool negative = false;
  bool sign_allowed = true;
  bool point_seen = false;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (sign_allowed && (c == '-' || c == '+')) {
      negative = (c == '-');
      sign_allowed = false;
      continue;
    }
    sign_allowed = false;
    if (IsDigit(c)) {
      if (mantissa == 0 && c == '0') {
        if (point_seen) ++places;
        continue;
      }
      if (++digits > 15 || places >= 15) return ReadLongNumber(text);
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (point_seen) ++places;
    } else if (c == '.' && !point_seen) {
      point_seen = true;
    } else {
      break;
    }
  }
  if (mantissa == 0) return 0.0;  // never a negative zero
  if (places > 15) return ReadLongNumber(text);
  double value = static_cast<double>(mantissa) / kPowersOfTen[places];
  return negative ? -value : value;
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
