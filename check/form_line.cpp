// SPDX-License-Identifier: MIT
#include "check/form_line.h"

#include "core/user_text.h"

namespace {

struct LineName {
  std::string_view label;
  std::string_view key;
};

constexpr std::array<LineName, kFormLines> kNames = {{
    {USER_TEXT("FormLine", "Ho"), "ho"},
    {USER_TEXT("FormLine", "Latitude"), "latitude"},
    {USER_TEXT("FormLine", "Polar distance"), "polar_distance"},
    {USER_TEXT("FormLine", "Half sum"), "half_sum"},
    {USER_TEXT("FormLine", "Remainder"), "remainder"},
    {USER_TEXT("FormLine", "Sum of logs"), "sum_of_logs"},
    {USER_TEXT("FormLine", "hT"), "ht"},
    {USER_TEXT("FormLine", "Time"), "time"},
    {USER_TEXT("FormLine", "Table value"), "table_value"},
    {USER_TEXT("FormLine", "EqT"), "eqt"},
    {USER_TEXT("FormLine", "LMT"), "lmt"},
    {USER_TEXT("FormLine", "Longitude as time"), "longitude_as_time"},
    {USER_TEXT("FormLine", "Longitude"), "longitude"},
}};

bool OnTheHtLine(FormLine line) {
  return line == FormLine::HT || line == FormLine::Time || line == FormLine::TableValue;
}

}  // namespace

std::string_view LineLabel(FormLine line) { return kNames[static_cast<std::size_t>(Index(line))].label; }

std::string_view LineKey(FormLine line) { return kNames[static_cast<std::size_t>(Index(line))].key; }

bool OnTheSamePrintedLine(FormLine a, FormLine b) { return a == b || (OnTheHtLine(a) && OnTheHtLine(b)); }
