// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// The number rule of an entry read plainly: blanks, tabs and line feeds
// dropped wherever they stand, an optional sign, digits with at most one
// point up to the first other character, and strtod (in the "C" locale,
// which this program never changes) for the nearest double; 0 without a
// digit, and never a negative zero.
inline double PlainReading(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);

  std::size_t i = 0;
  bool negative = false;
  if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) negative = kept[i++] == '-';
  std::string number;
  bool point = false;
  bool digit = false;
  for (; i < kept.size(); ++i) {
    char c = kept[i];
    if (c >= '0' && c <= '9') {
      number.push_back(c);
      digit = true;
    } else if (c == '.' && !point) {
      number.push_back(c);
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return 0.0;
  double value = std::strtod(number.c_str(), nullptr);
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}
