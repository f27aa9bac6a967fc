// SPDX-License-Identifier: MIT
// The seasons: the Sun crosses the equator at the published equinoxes and
// turns at the published solstices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "almanac/sun_almanac.h"

namespace {

double DeclinationAt(const CivilDate& date, double hours) { return LookUpApparentSun(date, hours)->declination; }

// The instant within [from, to] hours of the date at which the declination
// is zero, by bisection.
double EquatorCrossing(const CivilDate& date, double from, double to) {
  bool rising = DeclinationAt(date, from) < 0;
  for (int i = 0; i < 60; ++i) {
    double mid = (from + to) / 2;
    if ((DeclinationAt(date, mid) < 0) == rising) {
      from = mid;
    } else {
      to = mid;
    }
  }
  return (from + to) / 2;
}

// The instant within [from, to] hours of the date at which the declination
// is farthest from the equator, by golden section.
double TurningPoint(const CivilDate& date, double from, double to) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  auto height = [&](double h) { return std::fabs(DeclinationAt(date, h)); };
  for (int i = 0; i < 60; ++i) {
    double a = to - g * (to - from), b = from + g * (to - from);
    if (height(a) > height(b)) {
      to = b;
    } else {
      from = a;
    }
  }
  return (from + to) / 2;
}

struct Season {
  const char* name;
  CivilDate date;
  int hour, minute;  // UT, to the minute as published
};

// Equinoxes and solstices as the U.S. Naval Observatory publishes them
// (Earth's Seasons, UT to the minute), and Meeus, Astronomical Algorithms,
// Example 27.a: the June solstice of 1962 at 21h 25m 08s TD, 21h 24.6m UT.
const Season kEquinoxes[] = {
    {"March2000", {2000, 3, 20}, 7, 35}, {"September2000", {2000, 9, 22}, 17, 27},
    {"March2023", {2023, 3, 20}, 21, 24}, {"March2024", {2024, 3, 20}, 3, 6},
};
const Season kSolstices[] = {
    {"June2000", {2000, 6, 21}, 1, 48},
    {"December2000", {2000, 12, 21}, 13, 37},
    {"June1962", {1962, 6, 21}, 21, 25},
};

double PublishedHours(const Season& s) { return s.hour + s.minute / 60.0; }

// What the almanac prints at the published minute.
SunAlmanac PrintedAt(const Season& s) {
  AlmanacLookUp printed = LookUpSun(s.date, PublishedHours(s));
  EXPECT_TRUE(printed.sun) << printed.error;
  return printed.sun.value_or(SunAlmanac{});
}

class Equinoxes : public testing::TestWithParam<Season> {};
class Solstices : public testing::TestWithParam<Season> {};

// The equator is crossed within two minutes of the published equinox (the
// equinox is reckoned in ecliptic longitude; the Sun's latitude of a fraction
// of a second of arc moves the crossing by about a minute), and at the
// published minute the almanac prints 0°00.0'.
TEST_P(Equinoxes, CrossTheEquatorAtThePublishedMinute) {
  const Season& s = GetParam();
  double published = PublishedHours(s);
  EXPECT_NEAR(EquatorCrossing(s.date, published - 1, published + 1), published, 2.0 / 60);
  EXPECT_EQ(PrintedAt(s).dec_degrees, 0);
  EXPECT_EQ(PrintedAt(s).dec_minutes, 0.0);
}

// The Sun turns within 20 minutes of the published solstice (the turn is
// flat: in 20 minutes the declination changes by under 0.005"), at 23°26'
// and some tenths, on the right side of the equator.
TEST_P(Solstices, TurnAtThePublishedMinute) {
  const Season& s = GetParam();
  double published = PublishedHours(s);
  EXPECT_NEAR(TurningPoint(s.date, published - 1.5, published + 1.5), published, 20.0 / 60);
  SunAlmanac printed = PrintedAt(s);
  EXPECT_EQ(printed.dec_degrees, 23);
  EXPECT_NEAR(printed.dec_minutes, 26.3, 0.25);
  EXPECT_EQ(printed.dec_south, s.date.month == 12);
}

auto SeasonName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Published, Equinoxes, testing::ValuesIn(kEquinoxes), SeasonName);
INSTANTIATE_TEST_SUITE_P(Published, Solstices, testing::ValuesIn(kSolstices), SeasonName);

// The equation of time's two great extremes: about +16m 25s, the apparent
// Sun ahead, early in November; about -14m 15s, behind, in mid-February.
// Found day by day at noon and checked for the years a navigator re-works.
struct Extreme {
  int month, first_day, last_day;
  double seconds;  // signed, + with the apparent Sun ahead
};

double ExtremeOfTheSeason(int year, const Extreme& e, int* day_found) {
  double extreme = 0;
  for (int day = e.first_day; day <= e.last_day; ++day) {
    for (double hour = 0; hour < 24; hour += 3) {
      double eqt = LookUpApparentSun({year, e.month, day}, hour)->equation_of_time * 60;
      if (std::fabs(eqt) > std::fabs(extreme)) {
        extreme = eqt;
        *day_found = day;
      }
    }
  }
  return extreme;
}

TEST(EquationOfTime, NovemberAndFebruaryExtremes) {
  const Extreme november{11, 1, 6, 16 * 60 + 25}, february{2, 8, 16, -(14 * 60 + 15)};
  for (int year : {1980, 2000, 2020}) {
    SCOPED_TRACE(year);
    int day = 0;
    EXPECT_NEAR(ExtremeOfTheSeason(year, november, &day), november.seconds, 10);
    EXPECT_GE(day, 2);
    EXPECT_LE(day, 4);
    EXPECT_NEAR(ExtremeOfTheSeason(year, february, &day), february.seconds, 10);
    EXPECT_GE(day, 10);
    EXPECT_LE(day, 13);
  }
  // The almanac prints the November extreme on the ahead side, and February's
  // behind.
  EXPECT_TRUE(LookUpSun({2000, 11, 3}, 12).sun->sun_ahead);
  EXPECT_FALSE(LookUpSun({2000, 2, 12}, 12).sun->sun_ahead);
}

}  // namespace
