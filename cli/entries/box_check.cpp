// SPDX-License-Identifier: MIT
#include "cli/entries/box_check.h"

#include "core/quoted_text.h"
#include "core/text_value.h"
#include "core/utf8.h"

std::string BoxRefusal(const FieldRule& rule, std::string_view what, std::string_view text, bool dms,
                       double driven_value, std::string_view shown, std::string_view range_as_written) {
  BoxVerdict verdict = JudgeBox(rule, text, dms, driven_value);
  if (verdict.kind == BoxVerdict::Taken) return {};
  if (shown.empty()) shown = text;
  std::string range = " (" +
                      (range_as_written.empty() ? RangeText(rule, dms)
                                                : std::string(rule.quantity) + ": " + std::string(range_as_written)) +
                      ")";
  std::string lead = what.empty() ? std::string() : std::string(what) + " ";
  switch (verdict.kind) {
    case BoxVerdict::Taken: break;
    case BoxVerdict::Missing: return std::string(what) + " is missing" + range;
    case BoxVerdict::NotTaken: {
      std::size_t i = verdict.at;
      // The whole of a character beyond ASCII is quoted, not its first byte.
      const std::size_t end = static_cast<unsigned char>(text[i]) >= 0x80 ? CharacterEnd(text, i) : i + 1;
      return lead + Quoted(shown) + ": " + Quoted(text.substr(i, end - i)) + " is not taken" + range;
    }
    case BoxVerdict::TooLong:
      // A value of a hundred thousand digits is not echoed whole.
      return lead + ShownName(shown) + " has more than " + std::to_string(rule.max_length) +
             (rule.max_length == 1 ? " character" : " characters") + range;
    case BoxVerdict::OutOfRange: {
      std::string why = lead + ShownName(shown) + " is out of range";
      // The pole is the one latitude that takes no minutes.
      if (!rule.drives.empty() && TextValue(text) <= 90.0 && driven_value != 0.0) why += " with minutes other than 0";
      return why + range;
    }
  }
  return {};
}
