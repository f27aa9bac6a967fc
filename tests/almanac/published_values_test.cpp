// SPDX-License-Identifier: MIT
// The almanac against figures printed in the literature.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/apparent_sun.h"
#include "almanac/delta_t.h"
#include "almanac/sun_almanac.h"

namespace {

// The Sun at 0h TT of a date, the instant the textbook examples use.
ApparentSun AtZeroTT(int year, int month, int day) {
  double jd0, mjd;
  eraCal2jd(year, month, day, &jd0, &mjd);
  double delta_t_days = DeltaTSeconds(year + (month - 0.5) / 12) / 86400;
  return ApparentSunAt(jd0 + mjd, -delta_t_days, jd0 + mjd, 0);
}

constexpr double kArcsecond = 1.0 / 3600;

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Example 25.b (the Sun
// from the full VSOP87 theory): 1992 October 13.0 TD, apparent declination
// -7 deg 47' 01.74". Example 25.a, by the short series, gives -7 47 06 to its
// 0.01 deg.
TEST(PublishedValues, Meeus1992October13Declination) {
  ApparentSun sun = AtZeroTT(1992, 10, 13);
  double meeus = -(7 + 47.0 / 60 + 1.74 / 3600);
  EXPECT_NEAR(sun.declination, meeus, 0.1 * kArcsecond);
}

// Meeus, Example 28.a: equation of time on 1992 October 13.0 TD, +13m 42.6s
// (E = +3.427351 deg of his worked figures). Meeus reckons the mean Sun
// from its mean longitude in dynamical time, an almanac from UT through
// sidereal time; the two differ here by about 0.2 s.
TEST(PublishedValues, Meeus1992October13EquationOfTime) {
  ApparentSun sun = AtZeroTT(1992, 10, 13);
  EXPECT_NEAR(sun.equation_of_time * 60, 13 * 60 + 42.6, 0.4);
  // What the almanac prints for that instant (UT 1992 Oct 12 23h 59m 01s).
  AlmanacLookUp printed = LookUpSun({1992, 10, 12}, 23 + 59.0 / 60 + 1.0 / 3600);
  ASSERT_TRUE(printed.sun);
  EXPECT_EQ(DeclinationWords(*printed.sun), "7\u00B047.0' S");
  EXPECT_EQ(EquationOfTimeWords(*printed.sun), "13 min 42 s, App Sun ahead");
}

// The obliquity of the ecliptic, mean equator and equinox of date (IAU 2006,
// Capitaine, Wallace & Chapront 2003, as printed in the Astronomical
// Almanac): 84381.406" - 46.836769" T - 0.0001831" T^2 + 0.00200340" T^3,
// T in Julian centuries from J2000. At a June solstice the Sun's declination
// is the true obliquity, which nutation keeps within 10" of the mean (and
// the Sun's ecliptic latitude adds under 1").
double MeanObliquityDegrees(double year) {
  double t = (year - 2000) / 100;
  return (84381.406 + t * (-46.836769 + t * (-0.0001831 + t * 0.00200340))) * kArcsecond;
}

// The highest declination of June, looked up hour by hour around the
// solstice, over four centuries.
TEST(PublishedValues, JuneSolsticeDeclinationIsTheObliquityOverFourCenturies) {
  for (int year : {1750, 1801, 1864, 1916, 1962, 2000, 2061, 2150}) {
    SCOPED_TRACE(year);
    double highest = -90;
    for (int day = 19; day <= 23; ++day) {
      for (int hour = 0; hour < 24; ++hour) {
        highest = std::max(highest, LookUpApparentSun({year, 6, day}, hour)->declination);
      }
    }
    EXPECT_NEAR(highest, MeanObliquityDegrees(year + 0.47), 11 * kArcsecond);
  }
}

}  // namespace
