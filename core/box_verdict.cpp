// SPDX-License-Identifier: MIT
#include "core/box_verdict.h"

BoxVerdict JudgeBox(const FieldRule& rule, std::string_view text, bool dms, double driven_value) {
  if (text.empty()) return {BoxVerdict::Missing};
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A byte beyond ASCII is part of a character no key filter lets through;
    // a control character is a key, not text (the filter lets backspace
    // through to delete, never to stand in a box).
    if (c < 0x20 || c >= 0x80 || !LetsThrough(rule, static_cast<char16_t>(c), std::string_view(text.data(), i), dms)) {
      return {BoxVerdict::NotTaken, i};
    }
  }
  // Every byte is ASCII by now, so the characters are the bytes.
  if (rule.max_length > 0 && text.size() > static_cast<std::size_t>(rule.max_length)) return {BoxVerdict::TooLong};
  FieldReading reading{.text = text, .dms = dms, .driven_box_value = driven_value};
  bool marked = rule.out_of_range(reading);
  bool holds = rule.holds_focus != nullptr && rule.holds_focus(reading, marked);
  return {marked || holds ? BoxVerdict::OutOfRange : BoxVerdict::Taken, 0, holds};
}
