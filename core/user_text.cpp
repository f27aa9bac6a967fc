// SPDX-License-Identifier: MIT
#include "core/user_text.h"

std::string AsWritten(const char*, std::string_view text) { return std::string(text); }

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> figures) {
  std::string out;
  out.reserve(pattern.size() + 16);
  // The text between the marks is copied a run at a time.
  std::size_t copied = 0;
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
    char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    auto n = static_cast<std::size_t>(next - '1');
    if (next >= '1' && next <= '9' && n < figures.size()) {
      out.append(pattern.substr(copied, at - copied));
      out += figures.begin()[n];
      copied = at + 2;
      ++at;
    }
  }
  out.append(pattern.substr(copied));
  return out;
}
