// SPDX-License-Identifier: MIT
#include "check/form_line.h"

namespace {

struct LineName {
  std::string_view label;
  std::string_view key;
};

constexpr std::array<LineName, kFormLines> kNames = {{
    {"Ho", "ho"},
    {"Latitude", "latitude"},
    {"Polar distance", "polar_distance"},
    {"Half sum", "half_sum"},
    {"Remainder", "remainder"},
    {"Sum of logs", "sum_of_logs"},
    {"hT", "ht"},
    {"Time", "time"},
    {"Table value", "table_value"},
    {"EqT", "eqt"},
    {"LMT", "lmt"},
    {"Longitude as time", "longitude_as_time"},
    {"Longitude", "longitude"},
}};

bool OnTheHtLine(FormLine line) {
  return line == FormLine::HT || line == FormLine::Time || line == FormLine::TableValue;
}

}  // namespace

std::string_view LineLabel(FormLine line) { return kNames[static_cast<std::size_t>(Index(line))].label; }

std::string_view LineKey(FormLine line) { return kNames[static_cast<std::size_t>(Index(line))].key; }

bool OnTheSamePrintedLine(FormLine a, FormLine b) { return a == b || (OnTheHtLine(a) && OnTheHtLine(b)); }
