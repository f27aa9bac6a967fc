// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "almanac/sun_almanac.h"
#include "core/user_text.h"

// The Greenwich date and time of local apparent noon on a civil date at a
// longitude: 12h less the equation of time (apparent minus mean) less the
// longitude east in time, carried into the day before or after when it
// falls outside 0-24h at Greenwich. The equation of time is the almanac's
// at that instant (found twice; it changes by under a second an hour).
struct NoonAtGreenwich {
  CivilDate date;
  double ut_hours = 0;
};
// Empty when the almanac does not cover the date.
std::optional<NoonAtGreenwich> LocalNoonAtGreenwich(const CivilDate& date, double lon_east);

// The almanac's Sun at local apparent noon of a civil date at a longitude,
// for a noon sight whose declination is taken from its date: the
// declination changes by up to 1' an hour, so the hour of noon at
// Greenwich, which the longitude gives, counts.
struct NoonAlmanac {
  std::optional<SunAlmanac> sun;  // empty when there is none
  NoonAtGreenwich at;             // when `sun` is set
  std::string error;              // else why, in the words `words` gives
};
NoonAlmanac AlmanacAtLocalNoon(const CivilDate& date, double lon_east, Wording words = AsWritten);
