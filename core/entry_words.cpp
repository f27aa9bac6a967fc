// SPDX-License-Identifier: MIT
#include "core/entry_words.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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

namespace {

// The bytes of the blank that starts at `at`, or 0 when none does.
std::size_t BlankLength(const char* at, const char*) { return IsBlank(*at) ? 1 : 0; }

// The bytes that may begin a blank or a degree, minute or second sign.
struct SignStarts {
  bool may_start[256];
  constexpr SignStarts() : may_start() {
    for (unsigned char c : {' ', '\t', '\'', '"', '\xC2', '\xE2'}) may_start[c] = true;
  }
};
constexpr SignStarts kSignStarts;

// The bytes of the sign (°, ′, ″, ' or ") or blank that starts at `at`, or 0.
[[gnu::noinline]] std::size_t SignLength(const char* at, const char* end) {
  static constexpr std::string_view kParting[] = {" ", "\t", "'", "\"", "\u00B0", "\u2032", "\u2033"};
  std::string_view rest(at, static_cast<std::size_t>(end - at));
  for (std::string_view parting : kParting) {
    if (rest.starts_with(parting)) return parting.size();
  }
  return 0;
}

// The bytes of the blank or the sign that starts at `at`, or 0 when none
// does; the digits of an angle are told at a glance.
inline std::size_t BlankOrSignLength(const char* at, const char* end) {
  return kSignStarts.may_start[static_cast<unsigned char>(*at)] ? SignLength(at, end) : 0;
}

// The words of `text` between the runs that `parting` finds, as views of it.
template <std::size_t (*parting)(const char*, const char*)>
EntryWords SplitWords(std::string_view text) {
  EntryWords words;
  const char* at = text.data();
  const char* end = at + text.size();
  while (words.count < words.word.size()) {
    for (std::size_t n; at != end && (n = parting(at, end)) != 0;) at += n;
    if (at == end) break;
    const char* start = at;
    while (at != end && parting(at, end) == 0) ++at;
    words.word[words.count++] = std::string_view(start, static_cast<std::size_t>(at - start));
  }
  return words;
}

}  // namespace

EntryWords Words(std::string_view text) { return SplitWords<BlankLength>(text); }

EntryWords AngleWords(std::string_view text, std::size_t count, int minutes_at) {
  EntryWords words = SplitWords<BlankOrSignLength>(text);
  // A name written against its figures is a word of its own: "05.2N".
  for (std::size_t i = 0; i < words.count && words.count < words.word.size(); ++i) {
    std::string_view word = words[i];
    std::size_t cut = word.size();
    while (cut > 0 && IsLetter(word[cut - 1])) --cut;
    if (cut == 0 || cut == word.size() || !(IsDigit(word[cut - 1]) || word[cut - 1] == '.')) continue;
    for (std::size_t j = words.count; j > i + 1; --j) words.word[j] = words.word[j - 1];
    words.word[i] = word.substr(0, cut);
    words.word[i + 1] = word.substr(cut);
    ++words.count;
    ++i;
  }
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
