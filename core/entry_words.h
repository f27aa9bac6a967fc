// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The words of an entry as the command line and the corrections read them:
// blanks (spaces and tabs) part them, and a word is matched without regard
// to case: "Morning", "YES", "On".

// The text without the blanks at its ends.
std::string_view Trimmed(std::string_view text);

// Whether `word` is `lower`, our spelling in small letters, in any case.
bool SameWord(std::string_view word, std::string_view lower);

// The words of an entry, split at blanks; no entry has more than four, so
// a fifth only tells that there are too many.
struct EntryWords {
  std::array<std::string_view, 5> word;
  std::size_t count = 0;
  std::string_view operator[](std::size_t i) const { return word[i]; }
  std::string_view back() const { return word[count - 1]; }
};
EntryWords Words(std::string_view text);
