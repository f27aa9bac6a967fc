// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "position/sun_azimuth.h"

namespace {

constexpr double kRadian = std::numbers::pi / 180;

struct AzimuthCase {
  const char* name;
  double lat, dec, t;
  bool morning;
  const char* words;
  double bearing;
};

TEST(SunAzimuth, TheQuadrantFromTheTriangle) {
  const AzimuthCase cases[] = {
      // On the equator at the equinox the Sun rises due east and climbs straight up.
      {"equator, equinox, morning", 0, 0, 45, true, "N 90.0° E", 90},
      {"equator, equinox, afternoon", 0, 0, 45, false, "N 90.0° W", 270},
      // Six hours from noon with no declination the Sun bears east or west at any latitude.
      {"six hours, north latitude", 40, 0, 90, true, "N 90.0° E", 90},
      // North of the tropic with a south declination the Sun stays south of east.
      {"north latitude, south dec, morning", 40, -20, 60, true, "N 124.7° E", 124.7},
      {"the same afternoon", 40, -20, 60, false, "N 124.7° W", 235.3},
      // The south: named from the south pole.
      {"south latitude, south dec, morning", -30, -20, 60, true, "S 85.7° E", 94.3},
      {"south latitude, north dec, afternoon", -30, 20, 60, false, "S 123.1° W", 303.1},
      // A declination above the latitude: the Sun bears north of east.
      {"tropics, dec above the latitude", 10, 20, 30, true, "N 67.4° E", 67.4},
      // On the meridian in the afternoon's sense: due north is 000°, never 360°.
      {"meridian, Sun north of the zenith", 10, 20, 0, false, "N 0.0° W", 0},
      {"meridian, Sun south of the zenith", 40, 10, 0, false, "N 180.0° W", 180},
  };
  for (const AzimuthCase& c : cases) {
    SunAzimuth z = AzimuthOfSun(c.lat, c.dec, c.t, c.morning);
    EXPECT_EQ(AzimuthWords(z), c.words) << c.name;
    EXPECT_NEAR(z.true_bearing, c.bearing, 0.05) << c.name;
  }
}

// The same bearing by another road: the altitude from the cosine rule, then
// cos Z = (sin d - sin L sin h) / (cos L cos h) (Bowditch, the azimuth by
// altitude), with the side of the meridian from the hour angle.
TEST(SunAzimuth, AgreesWithTheAzimuthByAltitude) {
  std::mt19937 random(1843);
  std::uniform_real_distribution<double> lat(-70, 70), dec(-23.5, 23.5), t(1, 179);
  for (int i = 0; i < 20000; ++i) {
    double L = lat(random), d = dec(random), h_angle = t(random);
    bool morning = i % 2 == 0;
    double sin_h = std::sin(L * kRadian) * std::sin(d * kRadian) +
                   std::cos(L * kRadian) * std::cos(d * kRadian) * std::cos(h_angle * kRadian);
    double h = std::asin(sin_h);
    if (h < 2 * kRadian || h > 80 * kRadian) continue;  // cos Z is ill-conditioned near the zenith
    double cos_z = (std::sin(d * kRadian) - std::sin(L * kRadian) * sin_h) / (std::cos(L * kRadian) * std::cos(h));
    double z = std::acos(std::clamp(cos_z, -1.0, 1.0)) / kRadian;
    double expected = morning ? z : 360 - z;
    double got = AzimuthOfSun(L, d, h_angle, morning).true_bearing;
    ASSERT_NEAR(std::remainder(got - expected, 360.0), 0, 1e-6) << L << " " << d << " " << h_angle;
  }
}

TEST(SunAzimuth, OffTheMeridian) {
  EXPECT_DOUBLE_EQ(OffMeridian(10), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(170), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(190), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(350), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(90), 90);
  // Past a whole turn, or counted the other way round.
  EXPECT_DOUBLE_EQ(OffMeridian(370), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(-170), 10);
  EXPECT_DOUBLE_EQ(OffMeridian(540), 0);
}

}  // namespace
