// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/reduction.h"
#include "position/time_sight_line.h"
#include "tests/position/made_sight.h"

namespace {

double Hours(int h, int m, double s) { return h + m / 60.0 + s / 3600; }
double Degrees(int d, int m, double s) { return d + m / 60.0 + s / 3600; }

// A published time sight: "Example III. 1870, March 21st, A.M. at ship, in
// latitude 55° N, the observed altitude of the Sun's l.l. was 10° 55'", an
// exercise of a Victorian navigation textbook (Google Books id
// g14BAAAAQAAJ, p. 36). The book's own working: true altitude 10°57'10",
// polar distance 89°46'54" (declination 0°13'06" N), hour angle 4h 43m 57s
// by six-figure logs, equation of time +7m 20s, Greenwich mean time 20d 20h
// 46m 24s (astronomical, so 08:46:24 on the 21st), longitude 1h 23m 01s,
// 20°45¼' W.
TEST(TimeSightLine, APublishedTimeSightUnrounded) {
  TimeSightFigures f{.gmt = Hours(8, 46, 24),
                     .ho = Degrees(10, 57, 10),
                     .dec = 90 - Degrees(89, 46, 54),
                     .eqt = Hours(0, 7, 20),
                     .morning = true};
  std::optional<TimeSightWorking> w = WorkTimeSight(f, 55);
  ASSERT_TRUE(w);
  // Six-figure logs hold the hour angle to about a second of time.
  EXPECT_NEAR(w->hour_angle / 15, Hours(4, 43, 57), 1.5 / 3600);
  EXPECT_NEAR(w->line.through.lon_east * 60, -(20 * 60 + 45.25), 0.3);
  EXPECT_EQ(ChartLongitude(w->line.through.lon_east), "020°45.1'W");  // unrounded, a shade west of the book's logs
  // The equinoctial Sun at 7 in the morning in 55° N: south of east.
  EXPECT_EQ(AzimuthWords(w->azimuth), "N 105.6° E");
  // The A-B-C tables: A = tan L cot t, named opposite to the latitude
  // under six hours (S here), B = tan d cosec t, named as the declination
  // (N); contrary names subtract, C = A - B, and tan Z = 1 / (C cos L): C
  // is the minutes of longitude the line moves for each minute of latitude.
  double t = w->hour_angle * std::numbers::pi / 180, L = 55 * std::numbers::pi / 180,
         d = f.dec * std::numbers::pi / 180;
  double A = std::tan(L) / std::tan(t), B = std::tan(d) / std::sin(t);
  EXPECT_NEAR(std::fabs(w->line.lon_per_lat), std::fabs(A - B), 1e-9);
  EXPECT_NEAR(std::fabs(std::tan(w->azimuth.from_pole * std::numbers::pi / 180)), 1 / ((A - B) * std::cos(L)), 1e-9);
}

TEST(TimeSightLine, TheLineRunsAtRightAnglesToTheBearing) {
  auto [a, b] = LineDirections(112.3);
  EXPECT_NEAR(a, 22.3, 1e-9);
  EXPECT_NEAR(b, 202.3, 1e-9);
  auto [c, d] = LineDirections(300);
  EXPECT_NEAR(c, 30, 1e-9);
  EXPECT_NEAR(d, 210, 1e-9);
}

TEST(TimeSightLine, TheSlopeInWords) {
  // The Sun in the south-east: moving north along the line moves east.
  EXPECT_EQ(LonPerLatWords(LonPerLat(135, 0)), "1' of latitude north moves the longitude 1.00' E");
  EXPECT_EQ(LonPerLatWords(LonPerLat(225, 60)), "1' of latitude north moves the longitude 2.00' W");
  EXPECT_EQ(LonPerLatWords(LonPerLat(90, 40)), "1' of latitude north does not move the longitude");
  EXPECT_EQ(LonPerLatWords(-1.234), "1' of latitude north moves the longitude 1.23' W");
}

TEST(TimeSightLine, TheNearMeridianWarning) {
  SunAzimuth z = AzimuthOfSun(40, -20, 20, true);  // the Sun well south, near noon
  ASSERT_TRUE(NearMeridian(z.true_bearing));
  std::string warning = NearMeridianWarning(z, LonPerLat(z.true_bearing, 40));
  EXPECT_NE(warning.find("within 30° of the meridian"), std::string::npos) << warning;
  EXPECT_NE(warning.find("nearly east and west"), std::string::npos) << warning;
  EXPECT_EQ(NearMeridianWarning(AzimuthOfSun(40, 0, 90, true), 0), "");
}

// lon_per_lat, from the worked form's own hour angle, is the change of the
// unrounded longitude when the sight is worked again 1' north or south.
TEST(TimeSightLine, TheSlopeIsTheChangeOfLongitudeAtOneMinute) {
  std::mt19937 random(1837);
  std::uniform_real_distribution<double> lat(-60, 60), lon(-180, 180), off(-0.5, 0.5);
  std::uniform_int_distribution<int> day(1, 28), month(1, 12), second(0, 86399);
  int checked = 0;
  double worst = 0, worst_one_side = 0;
  while (checked < 3000) {
    Position truth{lat(random), lon(random)};
    std::optional<MadeSight> made =
        MakeTimeSight(truth, {2026, month(random), day(random)}, second(random), truth.lat + off(random));
    if (!made || made->altitude < 3 || made->altitude > 70 || OffMeridian(made->azimuth) < 15) continue;
    SightWork w{};
    w.Pi = ComputePi();
    ASSERT_EQ(RunReduction(made->inputs, w), ReductionFault::None);
    SumnerLine line = SumnerLineOf(made->inputs, w);
    TimeSightFigures f = FiguresOf(made->inputs, w);
    auto at = WorkTimeSight(f, w.Lat);
    auto north = WorkTimeSight(f, w.Lat + 1.0 / 60);
    auto south = WorkTimeSight(f, w.Lat - 1.0 / 60);
    if (!at || !north || !south) continue;  // the Sun does not reach the altitude 1' away
    double to_north = WrappedLongitude(north->line.through.lon_east - at->line.through.lon_east) * 60;
    double to_south = WrappedLongitude(at->line.through.lon_east - south->line.through.lon_east) * 60;
    // Half the change over 2' leaves out the line's curvature; one side
    // alone holds it too, and near the meridian, where the slope is steep,
    // its curvature reaches a few hundredths.
    double central = (to_north + to_south) / 2;
    worst = std::max(worst, std::fabs(central - line.line.lon_per_lat));
    ASSERT_NEAR(central, line.line.lon_per_lat, 0.02) << made->inputs.TimeText;
    if (!NearMeridian(made->azimuth)) {
      worst_one_side = std::max({worst_one_side, std::fabs(to_north - line.line.lon_per_lat),
                                 std::fabs(to_south - line.line.lon_per_lat)});
      ASSERT_NEAR(to_north, line.line.lon_per_lat, 0.02) << made->inputs.TimeText;
      ASSERT_NEAR(to_south, line.line.lon_per_lat, 0.02) << made->inputs.TimeText;
    }
    ++checked;
  }
  std::printf("lon_per_lat against workings 1' north and south: worst %.4f' (one side, 30° off the meridian: %.4f') "
              "over %d sights\n", worst, worst_one_side, checked);
}

TEST(TimeSightLine, NoWorkingWhereTheSunCannotStand) {
  TimeSightFigures f{.gmt = 12, .ho = 70, .dec = 0, .eqt = 0, .morning = true};
  EXPECT_FALSE(WorkTimeSight(f, 40));   // at 40° N the equinox Sun never climbs to 70°
  EXPECT_FALSE(WorkTimeSight(f, 90));   // the pole
  EXPECT_TRUE(WorkTimeSight(f, 10));
}

}  // namespace
