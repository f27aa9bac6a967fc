// SPDX-License-Identifier: MIT
#include "cli/logbook/quoted_text.h"

#include <cstddef>

namespace {

constexpr int kShownCharacters = 40;

// Length of the UTF-8 sequence at the start of `text`, or 0 when it is not
// one (a stray continuation byte, a cut or over-long sequence).
std::size_t SequenceLength(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5                  ? 4
                                                                      : 0;
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Over-long three- and four-byte forms, surrogates and code points beyond
  // U+10FFFF are not UTF-8 either.
  if (lead == 0xE0 && byte(1) < 0xA0) return 0;
  if (lead == 0xED && byte(1) >= 0xA0) return 0;
  if (lead == 0xF0 && byte(1) < 0x90) return 0;
  if (lead == 0xF4 && byte(1) >= 0x90) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  int shown = 0;
  std::size_t i = 0;
  while (i < text.size() && shown < kShownCharacters) {
    std::size_t length = SequenceLength(text.substr(i));
    unsigned char byte = static_cast<unsigned char>(text[i]);
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      AppendEscaped(out, byte);
      length = 1;
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
    ++shown;
  }
  if (i < text.size()) out += "...";
  out += '"';
  return out;
}
