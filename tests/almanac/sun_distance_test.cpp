// SPDX-License-Identifier: MIT
// The Sun's distance, which gives the semidiameter and parallax of the full
// altitude corrections.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/sun_distance.h"
#include "core/altitude_corrections.h"

namespace {

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Example 25.a: on 1992
// October 13.0 TD the low-accuracy theory puts the Sun 0.99766 AU away, and
// Example 25.b (full VSOP87) 0.99760775 AU.
TEST(SunDistance, Meeus1992October13) {
  std::optional<double> r = SunDistanceAu({1992, 10, 12}, 24 - 59.0 / 3600);
  ASSERT_TRUE(r);
  EXPECT_NEAR(*r, 0.99766, 1e-5);
  EXPECT_NEAR(*r, 0.99760775, 1.5e-4);
}

// The Sun's semidiameter in January and July. The Astronomical Almanac for
// 2024 gives perihelion on January 3 at 0.983307 AU and aphelion on July 5
// at 1.016725 AU; its semidiameter there is 16'16" and 15'44", and a
// nautical almanac's daily pages print 16.3' and 15.7'-15.8'.
TEST(SunDistance, GivesTheSemidiameterOfJanuaryAndJuly) {
  std::optional<double> january = SunDistanceAu({2024, 1, 3}, 1);
  std::optional<double> july = SunDistanceAu({2024, 7, 5}, 5);
  ASSERT_TRUE(january && july);
  EXPECT_NEAR(*january, 0.983307, 1.5e-4);
  EXPECT_NEAR(*july, 1.016725, 1.5e-4);
  EXPECT_NEAR(SemidiameterMinutes(*january), 16 + 16.0 / 60, 0.01);
  EXPECT_NEAR(SemidiameterMinutes(*july), 15 + 44.0 / 60, 0.01);
}

// Against ERFA's Earth ephemeris every 37 days over the almanac's span.
TEST(SunDistance, FollowsTheEphemerisFrom1750To2150) {
  double worst = 0;
  for (double mjd = -39766; mjd < 69807; mjd += 37) {
    int year, month, day;
    double fraction;
    ASSERT_EQ(eraJd2cal(2400000.5, mjd, &year, &month, &day, &fraction), 0);
    double pvh[2][3], pvb[2][3];
    eraEpv00(2400000.5, mjd, pvh, pvb);
    std::optional<double> r = SunDistanceAu({year, month, day}, 0);
    ASSERT_TRUE(r);
    worst = std::max(worst, std::fabs(*r - eraPm(pvh[0])));
  }
  EXPECT_LT(worst, 1.5e-4);
}

TEST(SunDistance, RefusesWhatTheAlmanacRefuses) {
  EXPECT_FALSE(SunDistanceAu({1749, 12, 31}, 12));
  EXPECT_FALSE(SunDistanceAu({2023, 2, 30}, 12));
  EXPECT_FALSE(SunDistanceAu({2023, 2, 3}, 24));
}

}  // namespace
