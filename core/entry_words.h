// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The words of an entry as the command line and the corrections read them:
// blanks (spaces and tabs) part them, and a word is matched without regard
// to case: "Morning", "YES", "On".

// The text without the blanks at its ends.
std::string_view Trimmed(std::string_view text);

// Whether `word` is `lower`, our spelling in small letters, in any case.
// Inline: a logbook row asks it of a dozen words, most of another length.
inline bool SameWord(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The byte itself, or a capital whose small letter it is: most words are
    // written in small letters, and are told by the first test.
    const char c = word[i];
    if (c != lower[i] && !(c >= 'A' && c <= 'Z' && c - 'A' + 'a' == lower[i])) return false;
  }
  return true;
}

// The words of an entry, split at blanks; no entry has more than four, so
// a fifth only tells that there are too many.
struct EntryWords {
  std::array<std::string_view, 5> word;
  std::size_t count = 0;
  std::string_view operator[](std::size_t i) const { return word[i]; }
  std::string_view back() const { return word[count - 1]; }
};
EntryWords Words(std::string_view text);

// The words of an angle as a navigator writes it. The degree, minute and
// second signs part the words as blanks do, and a name written against the
// figures is a word of its own: "10°05.2'N" and "10 05.2N" are "10 05.2 N".
// Where `minutes_at` is given and a name or the end stands there, a missing
// minutes word reads 0 when that makes `count` words: "10 N" is "10 0 N"
// and "30" is "30 0". The words are views of `text`.
EntryWords AngleWords(std::string_view text, std::size_t count, int minutes_at = -1);
