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
  TimePieces t = CutTime(text);
  return std::string(t.hours) + "h " + std::string(t.minutes) + "m " + std::string(t.seconds) + "s";
}
