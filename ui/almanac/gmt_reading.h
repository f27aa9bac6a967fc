// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The GMT of the time box as the almanac takes it: a complete, valid time
// "hhmmss" on the 24-hour clock, in hours; otherwise the reason in words.
struct GmtReading {
  std::optional<double> hours;
  QString error;
};

GmtReading ReadGmt(std::string_view time_text);

// "12h 30m 05s", for the window.
std::string GmtWords(std::string_view time_text);
