// SPDX-License-Identifier: MIT
#include "tests/almanac/reference_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

ApparentSun ReferenceSunAt(double ut1_jd1, double ut1_jd2, double tt_jd1, double tt_jd2) {
  // TDB, at the geocentre (no observer offset).
  double ut_fraction = std::fmod(std::fmod(ut1_jd1 - 0.5, 1.0) + ut1_jd2, 1.0);
  double tdb2 = tt_jd2 + eraDtdb(tt_jd1, tt_jd2, ut_fraction, 0, 0, 0) / ERFA_DAYSEC;

  double earth_h[2][3], earth_b[2][3];
  eraEpv00(tt_jd1, tdb2, earth_h, earth_b);

  // The Sun's barycentric position when the light left it; three rounds
  // bring the light time to well under a microsecond.
  double tau = 0, ray[3];
  for (int i = 0; i < 3; ++i) {
    double ph[2][3], pb[2][3];
    eraEpv00(tt_jd1, tdb2 - tau, ph, pb);
    for (int k = 0; k < 3; ++k) ray[k] = (pb[0][k] - ph[0][k]) - earth_b[0][k];
    tau = std::sqrt(eraPdp(ray, ray)) * ERFA_AULT / ERFA_DAYSEC;
  }
  double distance, direction[3];
  eraPn(ray, &distance, direction);

  double v[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, earth_b[1], v);
  double aberrated[3];
  eraAb(direction, v, distance, std::sqrt(1 - eraPdp(v, v)), aberrated);

  // Celestial to intermediate: right ascension from the CIO.
  double c2i[3][3], cirs[3];
  eraC2i06a(tt_jd1, tdb2, c2i);
  eraRxp(c2i, aberrated, cirs);
  double ra, dec;
  eraC2s(cirs, &ra, &dec);

  double hour_angle = eraEra00(ut1_jd1, ut1_jd2) - ra;
  double eqt = eraAnpm(hour_angle + ERFA_DPI - ERFA_D2PI * ut_fraction);
  return {dec * ERFA_DR2D, eqt * 1440 / ERFA_D2PI};
}
