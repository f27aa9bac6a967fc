// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The lines of the worked form that carry figures, in the order of the form.
// hT and the apparent time share a printed line, and so does the table value
// of the half hour angle when table values are used; each is a line here.
enum class FormLine {
  Ho,
  Latitude,
  PolarDistance,
  HalfSum,
  Remainder,
  SumOfLogs,
  HT,
  Time,
  TableValue,
  EqT,
  Lmt,
  LongitudeAsTime,
  Longitude,
};
inline constexpr int kFormLines = 13;

inline constexpr std::array<FormLine, kFormLines> kAllFormLines = {
    FormLine::Ho,        FormLine::Latitude, FormLine::PolarDistance, FormLine::HalfSum, FormLine::Remainder,
    FormLine::SumOfLogs, FormLine::HT,       FormLine::Time,          FormLine::TableValue, FormLine::EqT,
    FormLine::Lmt,       FormLine::LongitudeAsTime, FormLine::Longitude,
};

inline constexpr int Index(FormLine line) { return static_cast<int>(line); }

// The label the worked form prints: "Ho", "Polar distance", "hT", "LMT".
std::string_view LineLabel(FormLine line);

// The label as a key for JSON: "ho", "polar_distance", "ht", "lmt".
std::string_view LineKey(FormLine line);

// hT, the apparent time and the table value share one printed line, so a
// slip in any of them may show first in another.
bool OnTheSamePrintedLine(FormLine a, FormLine b);
