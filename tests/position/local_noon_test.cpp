// SPDX-License-Identifier: MIT
#include "position/local_noon.h"

#include <gtest/gtest.h>

namespace {

// Declination north positive, in minutes of arc.
double DecMinutes(const SunAlmanac& sun) {
  double m = sun.dec_degrees * 60 + sun.dec_minutes;
  return sun.dec_south ? -m : m;
}

// The almanac's declination at local noon, against the seasons: at the
// June solstice (2026-06-21 08:24 UT) the Sun stands at the obliquity,
// 23°26' N, wherever noon falls; on the day of the March equinox
// (2026-03-20 14:46 UT) noon in 90° E comes before it, with the Sun still
// south, and noon in 90° W after it, with the Sun north. A longitude taken
// with the wrong sign gives the opposite names.
TEST(AlmanacAtLocalNoon, FollowsTheSeasonsAndTheLongitude) {
  struct Case {
    const char* name;
    CivilDate date;
    double lon_east;
    double dec_low, dec_high;  // minutes, north positive
    double gmt_low, gmt_high;  // hours of noon at Greenwich
  };
  const Case cases[] = {
      {"solstice, Greenwich", {2026, 6, 21}, 0, 23 * 60 + 26, 23 * 60 + 27, 12.0, 12.05},
      {"solstice, 150 W", {2026, 6, 21}, -150, 23 * 60 + 26, 23 * 60 + 27, 22.0, 22.05},
      {"equinox, 90 E, before it", {2026, 3, 20}, 90, -12, -5, 6.0, 6.2},
      {"equinox, 90 W, after it", {2026, 3, 20}, -90, 1, 6, 18.0, 18.2},
  };
  for (const Case& c : cases) {
    NoonAlmanac found = AlmanacAtLocalNoon(c.date, c.lon_east);
    ASSERT_TRUE(found.sun) << c.name << ": " << found.error;
    EXPECT_GE(DecMinutes(*found.sun), c.dec_low) << c.name;
    EXPECT_LE(DecMinutes(*found.sun), c.dec_high) << c.name;
    EXPECT_GE(found.at.ut_hours, c.gmt_low) << c.name;
    EXPECT_LE(found.at.ut_hours, c.gmt_high) << c.name;
  }
}

// Noon in 179.5° E early in November, when the apparent Sun runs 16
// minutes ahead of the mean, comes before midnight at Greenwich: the
// look-up is the Greenwich day before's.
TEST(AlmanacAtLocalNoon, NoonFarEastIsTheDayBeforeAtGreenwich) {
  NoonAlmanac found = AlmanacAtLocalNoon({1864, 11, 1}, 179.5);
  ASSERT_TRUE(found.sun) << found.error;
  EXPECT_EQ(found.at.date.month, 10);
  EXPECT_EQ(found.at.date.day, 31);
  EXPECT_NEAR(found.at.ut_hours, 24 + 12 - 179.5 / 15 - 16.3 / 60, 0.05);
}

TEST(AlmanacAtLocalNoon, ADateItCannotTakeIsRefusedInWords) {
  struct Case {
    const char* name;
    CivilDate date;
    double lon_east;
    const char* words;
  };
  const Case cases[] = {
      {"30 February", {1864, 2, 30}, 0, "no day 30 in February"},
      {"month 13", {1864, 13, 1}, 0, "no month 13"},
      {"before the almanac", {1749, 12, 31}, 0, "1750-01-01 to 2150-12-31"},
      {"its last day, noon at Greenwich the day after", {2150, 12, 31}, -179.5, "does not reach"},
  };
  for (const Case& c : cases) {
    NoonAlmanac found = AlmanacAtLocalNoon(c.date, c.lon_east);
    EXPECT_FALSE(found.sun) << c.name;
    EXPECT_NE(found.error.find(c.words), std::string::npos) << c.name << ": " << found.error;
  }
}

}  // namespace
