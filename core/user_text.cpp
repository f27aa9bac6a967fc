// SPDX-License-Identifier: MIT
#include "core/user_text.h"

std::string AsWritten(const char*, std::string_view text) { return std::string(text); }

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> figures) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    auto n = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < figures.size()) {
      out += figures.begin()[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
