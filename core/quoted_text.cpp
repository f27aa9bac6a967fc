// SPDX-License-Identifier: MIT
#include "core/quoted_text.h"

#include <cstddef>

#include "core/utf8.h"

namespace {

constexpr int kShownCharacters = 40;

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

std::string ShownName(std::string_view name) {
  std::string quoted = Quoted(name);
  // Quoted() changes nothing but the quotes around a plain name.
  if (quoted.size() == name.size() + 2 && quoted.compare(1, name.size(), name) == 0) return std::string(name);
  return quoted;
}
