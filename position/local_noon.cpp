// SPDX-License-Identifier: MIT
#include "position/local_noon.h"

#include <cmath>

#include "almanac/logbook_time.h"

std::optional<NoonAtGreenwich> LocalNoonAtGreenwich(const CivilDate& date, double lon_east) {
  const double mean_noon = 12 - lon_east / 15;
  double ut = mean_noon;
  NoonAtGreenwich at;
  for (int pass = 0; pass < 3; ++pass) {
    int carry = static_cast<int>(std::floor(ut / 24));
    at = {AddDays(date, carry), ut - carry * 24.0};
    std::optional<ApparentSun> sun = LookUpApparentSun(at.date, at.ut_hours);
    if (!sun) return std::nullopt;
    // The third pass only looks the found instant up: it must be covered too.
    if (pass < 2) ut = mean_noon - sun->equation_of_time / 60;
  }
  return at;
}

NoonAlmanac AlmanacAtLocalNoon(const CivilDate& date, double lon_east, Wording words) {
  NoonAlmanac found;
  found.error = CalendarError(date, words);
  if (!found.error.empty()) return found;
  std::optional<NoonAtGreenwich> at = LocalNoonAtGreenwich(date, lon_east);
  if (!at) {
    // The date itself, or the day before or after at Greenwich where the
    // longitude carries noon over midnight, lies outside the almanac.
    found.error = LookUpSun(date, 12, words).error;
    if (found.error.empty())
      found.error = words("NoonAlmanac", USER_TEXT("NoonAlmanac", "Local noon there falls on a Greenwich day the almanac does not reach."));
    return found;
  }
  AlmanacLookUp sun = LookUpSun(at->date, at->ut_hours, words);
  if (!sun.sun) {
    found.error = sun.error;
    return found;
  }
  found.sun = sun.sun;
  found.at = *at;
  return found;
}
