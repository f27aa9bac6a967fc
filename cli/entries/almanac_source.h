// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The Sun's declination and equation of time for a sight that gives its date
// instead, as the texts of the window's boxes would hold them.
struct AlmanacTexts {
  std::string dec_deg, dec_min;
  bool dec_south = false;
  std::string eqt_min, eqt_sec;
  bool sun_ahead = false;
};

struct AlmanacAnswer {
  std::optional<AlmanacTexts> texts;
  std::string error;  // in words, when there are no texts
};

// Where the command line turns for a date: the almanac library, or in tests
// a stand-in. `reads_date` tells whether a text is a civil date written
// YYYY-MM-DD; `look_up`, called only with such a text, gives the figures for
// that date (at Greenwich) and the universal time of the sight in hours.
struct AlmanacSource {
  std::function<bool(std::string_view date)> reads_date;
  std::function<AlmanacAnswer(std::string_view date, double ut_hours)> look_up;
  // The Sun's distance in AU then, for its semidiameter; empty where the
  // date cannot be looked up. A source without it gives no distance.
  std::function<std::optional<double>(std::string_view date, double ut_hours)> sun_distance = {};
};

// The almanac library: the Sun as a nautical almanac prints it, 1750 to 2150.
AlmanacSource BuiltInAlmanac();
