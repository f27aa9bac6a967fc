// SPDX-License-Identifier: MIT
#include "core/entry_words.h"

namespace {

// What a byte is to the words of an entry. A table, so that each byte of a
// logbook row's entries is told with one look: a million-row logbook in 2 s.
enum ByteKind : unsigned char {
  kWordByte,    // anything else: it carries on a word
  kFigure,      // a digit or the point, which a name may follow: "05.2N"
  kLetter,      // A-Z, a-z
  kBlank,       // space or tab: parts words wherever they are read
  kAsciiSign,   // ' or ": parts the words of an angle
  kDegreeLead,  // 0xC2, which begins ° (C2 B0)
  kPrimeLead,   // 0xE2, which begins ′ (E2 80 B2) and ″ (E2 80 B3)
};

struct ByteKinds {
  ByteKind of[256];
  constexpr ByteKinds() : of() {
    for (int c = '0'; c <= '9'; ++c) of[c] = kFigure;
    of[static_cast<unsigned char>('.')] = kFigure;
    for (int c = 'a'; c <= 'z'; ++c) of[c] = of[c - 'a' + 'A'] = kLetter;
    of[static_cast<unsigned char>(' ')] = of[static_cast<unsigned char>('\t')] = kBlank;
    of[static_cast<unsigned char>('\'')] = of[static_cast<unsigned char>('"')] = kAsciiSign;
    of[0xC2] = kDegreeLead;
    of[0xE2] = kPrimeLead;
  }
  ByteKind operator[](char c) const { return of[static_cast<unsigned char>(c)]; }
};
constexpr ByteKinds kKind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && kKind[*begin] == kBlank) ++begin;
  while (end != begin && kKind[end[-1]] == kBlank) --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

namespace {

// The bytes of the blank that starts at `at`, or 0 when none does.
std::size_t BlankLength(const char* at, const char*) { return kKind[*at] == kBlank ? 1 : 0; }

// The bytes of the blank or the sign (°, ′, ″, ' or ") that starts at `at`,
// or 0 when none does.
std::size_t BlankOrSignLength(const char* at, const char* end) {
  const ByteKind kind = kKind[*at];
  if (kind < kBlank) return 0;  // the figures and names of an angle, told at a glance
  if (kind <= kAsciiSign) return 1;
  if (kind == kDegreeLead) return end - at >= 2 && at[1] == '\xB0' ? 2 : 0;
  return end - at >= 3 && at[1] == '\x80' && (at[2] == '\xB2' || at[2] == '\xB3') ? 3 : 0;
}

// The words found so far and their count, kept apart from the bytes of the
// text: a count read through the words would be read again after every byte.
struct FoundWords {
  std::array<std::string_view, 5>& word;
  std::size_t count = 0;
  void Add(const char* start, const char* end) {
    word[count++] = std::string_view(start, static_cast<std::size_t>(end - start));
  }
  bool Full() const { return count == word.size(); }
};

void AddWord(FoundWords& words, const char* start, const char* end) { words.Add(start, end); }

// A word of an angle: a name written against its figures is a word of its
// own, "05.2N" is "05.2" and "N".
void AddAngleWord(FoundWords& words, const char* start, const char* end) {
  if (kKind[end[-1]] != kLetter) return words.Add(start, end);  // most words end in a figure
  const char* name = end - 1;
  while (name != start && kKind[name[-1]] == kLetter) --name;
  if (name == start || kKind[name[-1]] != kFigure) return words.Add(start, end);
  words.Add(start, name);
  if (!words.Full()) words.Add(name, end);
}

// The words of `text` between the runs that `parting` finds, as views of it,
// each added by `add`. One walk: every byte is measured by `parting` once.
template <std::size_t (*parting)(const char*, const char*), void (*add)(FoundWords&, const char*, const char*)>
EntryWords SplitWords(std::string_view text) {
  EntryWords words;
  FoundWords found{words.word};
  const char* at = text.data();
  const char* end = at + text.size();
  std::size_t length = 0;  // of the parting at `at`
  while (true) {
    while (at != end && (length = parting(at, end)) != 0) at += length;
    if (at == end) break;
    const char* start = at++;
    while (at != end && (length = parting(at, end)) == 0) ++at;
    add(found, start, at);
    if (at == end || found.Full()) break;
    at += length;
  }
  words.count = found.count;
  return words;
}

}  // namespace

EntryWords Words(std::string_view text) { return SplitWords<BlankLength, AddWord>(text); }

EntryWords AngleWords(std::string_view text, std::size_t count, int minutes_at) {
  EntryWords words = SplitWords<BlankOrSignLength, AddAngleWord>(text);
  if (minutes_at < 0) return words;
  auto at = static_cast<std::size_t>(minutes_at);
  // The word that would follow the minutes is a name, not a number.
  bool names_follow = words.count == at || (words.count > at && !IsDigit(words[at][0]));
  if (words.count + 1 == count && names_follow) {
    for (std::size_t i = words.count; i > at; --i) words.word[i] = words.word[i - 1];
    words.word[at] = "0";
    ++words.count;
  }
  return words;
}
