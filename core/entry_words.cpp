// SPDX-License-Identifier: MIT
#include "core/entry_words.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

EntryWords AngleWords(std::string_view text, std::size_t count, std::string& spelled, int minutes_at) {
  spelled.assign(text);
  for (std::string_view sign : {"\u00B0", "\u2032", "\u2033", "'", "\""}) {
    for (std::size_t at = spelled.find(sign); at != std::string::npos; at = spelled.find(sign, at)) {
      spelled.replace(at, sign.size(), " ");
    }
  }
  EntryWords words = Words(spelled);
  if (minutes_at < 0) return words;
  auto at = static_cast<std::size_t>(minutes_at);
  // The word that would follow the minutes is a name, not a number.
  bool names_follow = words.count == at || (words.count > at && !words[at].empty() && !IsDigit(words[at][0]));
  if (words.count + 1 == count && names_follow) {
    for (std::size_t i = words.count; i > at; --i) words.word[i] = words.word[i - 1];
    words.word[at] = "0";
    ++words.count;
  }
  return words;
}
