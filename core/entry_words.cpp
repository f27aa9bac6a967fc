// SPDX-License-Identifier: MIT
#include "core/entry_words.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameWord(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

EntryWords Words(std::string_view text) {
  EntryWords words;
  const char* at = text.data();
  const char* end = at + text.size();
  while (words.count < words.word.size()) {
    while (at != end && IsBlank(*at)) ++at;
    if (at == end) break;
    const char* start = at;
    while (at != end && !IsBlank(*at)) ++at;
    words.word[words.count++] = std::string_view(start, static_cast<std::size_t>(at - start));
  }
  return words;
}
