// SPDX-License-Identifier: MIT
// TextValue on arbitrary bytes: it reads only inside the text, and it agrees
// with a deliberately plain reading of the rule: blanks, tabs and line feeds
// dropped wherever they stand, an optional sign, digits with at most one
// point, and the first other character ends the number. The plain reader
// copies the number's characters out and lets strtod (in the "C" locale,
// which this program never changes) give the nearest double. The character
// slices that a time is cut into, and the column count, are checked against
// a plain reading too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_value.h"
#include "tests/properties/checks/plain_reading.h"

namespace {

std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

std::string_view PlainSlice(std::string_view text, const std::vector<std::size_t>& starts, int start, int count) {
  auto offset = [&](std::size_t character) { return character < starts.size() ? starts[character] : text.size(); };
  const std::size_t from = offset(static_cast<std::size_t>(start));
  const std::size_t to = offset(static_cast<std::size_t>(start + count));
  return text.substr(from, to - from);
}

[[noreturn]] void Fail(const char* what, std::string_view text, double got, double want) {
  std::fprintf(stderr, "%s: text of %zu bytes, TextValue %.17g, plain reading %.17g\n", what, text.size(), got,
               want);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // libFuzzer hands over a buffer of exactly `size` bytes, so any read past
  // the text is a heap overflow that AddressSanitizer stops at.
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double got = TextValue(text);
  const double want = PlainReading(text);
  if (std::isnan(got)) Fail("not a number", text, got, want);
  if (std::memcmp(&got, &want, sizeof got) != 0) Fail("disagrees", text, got, want);

  // Character slices, as the time is cut into hh mm ss, against a plain
  // reading: the characters start where a byte is not a continuation byte
  // (and at the first byte, whatever it is), and a slice runs from the start
  // of one character to the start of the one `count` further, or the end.
  const std::vector<std::size_t> starts = CharacterStarts(text);
  // A column is a byte that starts a character; a stray continuation byte
  // at the front (never in the UTF-8 that the window hands over) has none.
  const bool stray_front = !text.empty() && (static_cast<unsigned char>(text[0]) & 0xC0) == 0x80;
  const int columns = static_cast<int>(starts.size()) - (stray_front ? 1 : 0);
  if (ColumnCount(text) != columns) Fail("a column count that is not the characters", text, ColumnCount(text), columns);
  for (int start = 0; start < 8; ++start) {
    for (int count = 0; count <= 3; ++count) {
      const std::string_view piece = CharacterSlice(text, start, count);
      const std::string_view want = PlainSlice(text, starts, start, count);
      if (piece.data() != want.data() && !(piece.empty() && want.empty()))
        Fail("a slice that starts elsewhere", text, start, count);
      if (piece.size() != want.size()) Fail("a slice of another length", text, start, count);
    }
  }
  return 0;
}
