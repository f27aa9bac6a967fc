// SPDX-License-Identifier: MIT
// How often the almanac's printed figures agree with an independent
// computation of higher accuracy, over a dense sample of 1750-2150.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "almanac/almanac_rounding.h"
#include "almanac/apparent_sun.h"
#include "almanac/delta_t.h"
#include "tests/almanac/reference_sun.h"

namespace {

// Tenths of a minute of arc and seconds of time from a rounding boundary.
double FromBoundary(double units) { return std::fabs(units - std::floor(units) - 0.5); }

bool SameFigures(const SunAlmanac& a, const SunAlmanac& b) {
  return a.dec_degrees == b.dec_degrees && a.dec_minutes == b.dec_minutes && a.eqt_minutes == b.eqt_minutes &&
         a.eqt_seconds == b.eqt_seconds && (a.dec_south == b.dec_south || (a.dec_degrees == 0 && a.dec_minutes == 0)) &&
         (a.sun_ahead == b.sun_ahead || (a.eqt_minutes == 0 && a.eqt_seconds == 0));
}

TEST(Accuracy, PrintedFiguresAgreeWithAnIndependentReference) {
  double first, mjd_first, last, mjd_last;
  eraCal2jd(1750, 1, 1, &first, &mjd_first);
  eraCal2jd(2150, 12, 31, &last, &mjd_last);
  std::uint32_t seed = 12345;
  auto next_fraction = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  int samples = 0, agree = 0, near_dec_boundary = 0, near_eqt_boundary = 0;
  double worst_dec_arcsec = 0, worst_eqt_seconds = 0;
  // Every 7.3 days, at a time of day drawn at random: every season, every
  // hour and every phase of nutation.
  for (double mjd = mjd_first; mjd <= mjd_last; mjd += 7.3) {
    double day = std::floor(mjd), fraction = next_fraction();
    double tt_fraction = fraction + DeltaTSeconds(2000 + (day + fraction - 51544.0) / 365.2425) / 86400;
    ApparentSun ours = ApparentSunAt(first + day, fraction, first + day, tt_fraction);
    ApparentSun reference = ReferenceSunAt(first + day, fraction, first + day, tt_fraction);
    ++samples;
    if (SameFigures(AlmanacFigures(ours), AlmanacFigures(reference))) ++agree;
    worst_dec_arcsec = std::max(worst_dec_arcsec, std::fabs(ours.declination - reference.declination) * 3600);
    worst_eqt_seconds = std::max(worst_eqt_seconds, std::fabs(ours.equation_of_time - reference.equation_of_time) * 60);
    // How many printed figures a model error of 0.05" in the declination or
    // 0.005 s in the equation of time could tip to the next digit.
    if (FromBoundary(std::fabs(reference.declination) * 600) < 0.05 / 6) ++near_dec_boundary;
    if (FromBoundary(std::fabs(reference.equation_of_time) * 60) < 0.005) ++near_eqt_boundary;
  }
  double share = 100.0 * agree / samples;
  std::printf("samples %d, printed figures agree %.3f%%, worst difference %.2e\" declination, %.2e s EqT\n", samples,
              share, worst_dec_arcsec, worst_eqt_seconds);
  std::printf("within 0.05\" of a tenth's boundary %.3f%%, within 0.005 s of a second's %.3f%%\n",
              100.0 * near_dec_boundary / samples, 100.0 * near_eqt_boundary / samples);
  RecordProperty("agreement_percent", std::to_string(share));
  RecordProperty("worst_declination_arcsec", std::to_string(worst_dec_arcsec));
  RecordProperty("worst_eqt_seconds", std::to_string(worst_eqt_seconds));

  // The goal: the printed digit on at least 99% of instants, never more than
  // 0.1' or 1 s out. The two routes share ERFA's models, so they should in
  // fact agree far more closely than that.
  EXPECT_GE(share, 99.0);
  EXPECT_LT(worst_dec_arcsec, 6.0);
  EXPECT_LT(worst_eqt_seconds, 1.0);
  EXPECT_LT(worst_dec_arcsec, 0.05);
  EXPECT_LT(worst_eqt_seconds, 0.005);
}

}  // namespace
