// SPDX-License-Identifier: MIT
#include "position/local_noon.h"

#include <cmath>

namespace {

// Days from 1970-01-01 and back, Gregorian (H. Hinnant, "chrono-compatible
// low-level date algorithms", valid for any year a navigator keeps).
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

}  // namespace

CivilDate DaysAfter(const CivilDate& date, int days) {
  return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days);
}

std::optional<GreenwichInstant> LocalNoonAtGreenwich(const CivilDate& date, double lon_east) {
  const double mean_noon = 12 - lon_east / 15;
  double ut = mean_noon;
  GreenwichInstant at;
  for (int pass = 0; pass < 3; ++pass) {
    int carry = static_cast<int>(std::floor(ut / 24));
    at = {DaysAfter(date, carry), ut - carry * 24.0};
    std::optional<ApparentSun> sun = LookUpApparentSun(at.date, at.ut_hours);
    if (!sun) return std::nullopt;
    // The third pass only looks the found instant up: it must be covered too.
    if (pass < 2) ut = mean_noon - sun->equation_of_time / 60;
  }
  return at;
}
