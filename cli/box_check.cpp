#include "cli/box_check.h"

#include "cli/quoted_text.h"
#include "core/text_value.h"

std::string BoxRefusal(const FieldRule& rule, std::string_view what, std::string_view text, bool dms,
                       double driven_value, std::string_view shown) {
  if (shown.empty()) shown = text;
  // The words are made only for a refusal: a logbook takes most values.
  auto range = [&] { return " (" + RangeText(rule, dms) + ")"; };
  auto lead = [&] { return what.empty() ? std::string() : std::string(what) + " "; };
  if (text.empty()) return std::string(what) + " is missing" + range();
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A byte beyond ASCII is part of a character no key filter lets through;
    // a control character is a key, not text (the filter lets backspace
    // through to delete, never to stand in a box).
    if (c < 0x20 || c >= 0x80 || !LetsThrough(rule, static_cast<char16_t>(c), text.substr(0, i), dms)) {
      std::size_t end = i + 1;
      while (c >= 0x80 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
      return lead() + Quoted(shown) + ": " + Quoted(text.substr(i, end - i)) + " is not taken" + range();
    }
  }
  if (rule.max_length > 0 && ColumnCount(text) > rule.max_length) {
    return lead() + std::string(shown) + " has more than " + std::to_string(rule.max_length) +
           (rule.max_length == 1 ? " character" : " characters") + range();
  }
  FieldReading reading{.text = text, .dms = dms, .driven_box_value = driven_value};
  // Most boxes hold the focus on the very test that marks them.
  bool held = rule.holds_focus != nullptr && rule.holds_focus != rule.out_of_range && rule.holds_focus(reading);
  if (held || rule.out_of_range(reading)) {
    std::string why = lead() + std::string(shown) + " is out of range";
    // The pole is the one latitude that takes no minutes.
    if (!rule.drives.empty() && TextValue(text) <= 90.0 && driven_value != 0.0) why += " with minutes other than 0";
    return why + range();
  }
  return {};
}
