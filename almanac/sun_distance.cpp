// SPDX-License-Identifier: MIT
#include "almanac/sun_distance.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

std::optional<double> SunDistanceAu(const CivilDate& date, double ut_hours) {
  if (!LookUpApparentSun(date, ut_hours)) return std::nullopt;  // the date and time checked as the almanac does
  double jd0, mjd;
  eraCal2jd(date.year, date.month, date.day, &jd0, &mjd);
  // UT for TT: a minute of time moves the distance by under 1e-7 AU.
  double n = mjd + ut_hours / 24 - 51544.5;
  double g = (357.528 + 0.9856003 * n) * ERFA_DD2R;
  return 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);
}
