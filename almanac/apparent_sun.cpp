// SPDX-License-Identifier: MIT
#include "almanac/apparent_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/delta_t.h"

namespace {

constexpr double kMinutesPerRadianOfTime = 1440.0 / ERFA_D2PI;

}  // namespace

ApparentSun ApparentSunAt(double ut1_jd1, double ut1_jd2, double tt_jd1, double tt_jd2) {
  // TDB stays within 2 ms of TT: the ephemeris takes TT.
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt_jd1, tt_jd2, pvh, pvb);

  // The Sun from the Earth, where it was when the light left it (about 8.3
  // minutes earlier): the Sun's own barycentric motion over the light time.
  double sun_velocity[3], geometric[3];
  for (int i = 0; i < 3; ++i) sun_velocity[i] = pvb[1][i] - pvh[1][i];
  double light_days = std::sqrt(eraPdp(pvh[0], pvh[0])) * ERFA_AULT / ERFA_DAYSEC;
  for (int i = 0; i < 3; ++i) geometric[i] = -pvh[0][i] - sun_velocity[i] * light_days;
  double distance, direction[3];
  eraPn(geometric, &distance, direction);

  // Annual aberration from the Earth's barycentric velocity, in units of c.
  double v[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
  double bm1 = std::sqrt(1 - eraPdp(v, v));
  double aberrated[3];
  eraAb(direction, v, distance, bm1, aberrated);

  // To the true equator and equinox of date (IAU 2006/2000A).
  double rnpb[3][3], of_date[3];
  eraPnm06a(tt_jd1, tt_jd2, rnpb);
  eraRxp(rnpb, aberrated, of_date);
  double ra, dec;
  eraC2s(of_date, &ra, &dec);

  // Apparent solar time at Greenwich is the Sun's hour angle plus 12 h; mean
  // solar time is UT. Their difference, within +-12 h.
  double gast = eraGst06(ut1_jd1, ut1_jd2, tt_jd1, tt_jd2, rnpb);
  double ut_angle = ERFA_D2PI * std::fmod(std::fmod(ut1_jd1 - 0.5, 1.0) + ut1_jd2, 1.0);
  double eqt = eraAnpm(gast - ra + ERFA_DPI - ut_angle);

  return {dec * ERFA_DR2D, eqt * kMinutesPerRadianOfTime};
}

ApparentSun ApparentSunAtUniversalTime(double mjd, double day_fraction) {
  double decimal_year = 2000 + (mjd + day_fraction - 51544.0) / 365.2425;
  double tt_fraction = day_fraction + DeltaTSeconds(decimal_year) / 86400;
  return ApparentSunAt(ERFA_DJM0 + mjd, day_fraction, ERFA_DJM0 + mjd, tt_fraction);
}
