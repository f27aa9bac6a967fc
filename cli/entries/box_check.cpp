// SPDX-License-Identifier: MIT
#include "cli/entries/box_check.h"

#include "cli/logbook/quoted_text.h"
#include "core/text_value.h"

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
  // Both tests give the same message, so the leave check is asked only of a
  // text in range; most boxes hold the focus on the very test that marks them.
  bool refused = rule.out_of_range(reading) ||
                 (rule.holds_focus != nullptr && rule.holds_focus != rule.out_of_range && rule.holds_focus(reading));
  return {refused ? BoxVerdict::OutOfRange : BoxVerdict::Taken};
}

std::string BoxRefusal(const FieldRule& rule, std::string_view what, std::string_view text, bool dms,
                       double driven_value, std::string_view shown) {
  BoxVerdict verdict = JudgeBox(rule, text, dms, driven_value);
  if (verdict.kind == BoxVerdict::Taken) return {};
  if (shown.empty()) shown = text;
  std::string range = " (" + RangeText(rule, dms) + ")";
  std::string lead = what.empty() ? std::string() : std::string(what) + " ";
  switch (verdict.kind) {
    case BoxVerdict::Taken: break;
    case BoxVerdict::Missing: return std::string(what) + " is missing" + range;
    case BoxVerdict::NotTaken: {
      std::size_t i = verdict.at;
      std::size_t end = i + 1;
      // The whole of a character beyond ASCII is quoted, not its first byte.
      if (static_cast<unsigned char>(text[i]) >= 0x80) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
      }
      return lead + Quoted(shown) + ": " + Quoted(text.substr(i, end - i)) + " is not taken" + range;
    }
    case BoxVerdict::TooLong:
      return lead + std::string(shown) + " has more than " + std::to_string(rule.max_length) +
             (rule.max_length == 1 ? " character" : " characters") + range;
    case BoxVerdict::OutOfRange: {
      std::string why = lead + std::string(shown) + " is out of range";
      // The pole is the one latitude that takes no minutes.
      if (!rule.drives.empty() && TextValue(text) <= 90.0 && driven_value != 0.0) why += " with minutes other than 0";
      return why + range;
    }
  }
  return {};
}
