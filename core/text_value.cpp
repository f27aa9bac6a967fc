#include "core/text_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

double TextValue(std::string_view text) {
  // Gather the number's characters with the blanks dropped, then convert once:
  // std::from_chars never looks at the locale, so "." is the point everywhere.
  std::string number;
  number.reserve(text.size());
  bool negative = false;
  bool sign_allowed = true;
  bool point_seen = false;
  bool digit_seen = false;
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
      digit_seen = true;
    } else if (c == '.' && !point_seen) {
      number.push_back(c);
      point_seen = true;
    } else {
      break;
    }
  }
  if (!digit_seen) return 0.0;
  if (number.front() == '.') number.insert(number.begin(), '0');

  double value = 0.0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::fixed);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // A whole part with a nonzero digit overflows the double range; anything
    // else out of range is a fraction too small to hold, which reads 0.
    std::string_view whole(number.data(), std::min(number.find('.'), number.size()));
    bool overflow = whole.find_first_not_of('0') != std::string_view::npos;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (value == 0.0) return 0.0;  // never a negative zero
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
