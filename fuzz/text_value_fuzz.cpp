// TextValue on arbitrary bytes: it reads only inside the text, and it agrees
// with a deliberately plain reading of the rule: blanks, tabs and line feeds
// dropped wherever they stand, an optional sign, digits with at most one
// point, and the first other character ends the number. The plain reader
// copies the number's characters out and lets strtod (in the "C" locale,
// which this program never changes) give the nearest double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text_value.h"

namespace {

double PlainReading(std::string_view text) {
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

  // The character slices that the time is cut into stay inside the text and
  // start on a character boundary.
  for (int start = 0; start < 8; start += 2) {
    std::string_view piece = CharacterSlice(text, start, 2);
    if (piece.empty()) continue;
    if (piece.data() < text.data() || piece.data() + piece.size() > text.data() + text.size())
      Fail("slice outside the text", text, start, static_cast<double>(piece.size()));
    if ((static_cast<unsigned char>(piece.front()) & 0xC0) == 0x80 && piece.data() != text.data())
      Fail("slice starts inside a character", text, start, static_cast<double>(piece.size()));
  }
  return 0;
}
