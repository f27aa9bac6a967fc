// SPDX-License-Identifier: MIT
#include "ui/almanac/gmt_reading.h"

#include "core/field_rule.h"
#include "core/text_value.h"

GmtReading ReadGmt(std::string_view text) {
  GmtReading reading;
  const FieldRule& rule = *FindFieldRule("txtTime");
  std::string quoted = "\"" + std::string(text) + "\"";
  if (text.empty()) {
    reading.error = "The time box is empty: type the GMT of the sight (hhmmss) first.";
  } else if (ColumnCount(text) != 6) {
    reading.error = "The time box holds " + quoted + ": the GMT needs six digits, hhmmss.";
  } else if (rule.out_of_range(FieldReading{text}) || rule.holds_focus(FieldReading{text})) {
    reading.error = "The time box holds " + quoted + ", which is not a time: hours run to 23, minutes and seconds to 59.";
  } else {
    reading.hours = TimeTextHours(text);
  }
  return reading;
}

std::string GmtWords(std::string_view text) {
  return std::string(CharacterSlice(text, 0, 2)) + "h " + std::string(CharacterSlice(text, 2, 2)) + "m " +
         std::string(CharacterSlice(text, 4, 2)) + "s";
}
