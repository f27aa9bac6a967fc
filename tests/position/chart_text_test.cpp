// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "position/chart_text.h"

namespace {

struct TextCase {
  const char* name;
  double value;
  const char* text;
};

TEST(ChartText, LatitudeToTheTenthOfAMinute) {
  const TextCase cases[] = {
      {"north", 41.2055, "41°12.3'N"},
      {"south", -5.5, "05°30.0'S"},
      {"minutes that round to 60 carry", 40.99999, "41°00.0'N"},
      {"the equator is north", 0, "00°00.0'N"},
      {"half a tenth goes up", 10 + 0.25 / 60, "10°00.3'N"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ChartLatitude(c.value), c.text) << c.name;
}

TEST(ChartText, LongitudeInThreeFiguresNamedAsTheWorkedForm) {
  const TextCase cases[] = {
      {"west is negative east", -67.4958, "067°29.7'W"},
      {"east", 165, "165°00.0'E"},
      {"carry into the degrees", 67.99999, "068°00.0'E"},
      {"0 is west, as the form names it", 0, "000°00.0'W"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ChartLongitude(c.value), c.text) << c.name;
}

TEST(ChartText, BearingsAndFixedFigures) {
  EXPECT_EQ(BearingText(5.24), "005.2°");
  EXPECT_EQ(BearingText(359.96), "000.0°");
  EXPECT_EQ(BearingText(112.25), "112.3°");
  EXPECT_EQ(BearingFigure(5.24), "5.2");
  EXPECT_EQ(BearingFigure(359.96), "0.0");
  EXPECT_EQ(Fixed(1.235, 2), "1.24");  // held as 1.2350000000000000977
  EXPECT_EQ(Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(Fixed(-2.5, 1), "-2.5");
}

TEST(ChartText, LongitudesWrapAcrossTheDateLine) {
  EXPECT_DOUBLE_EQ(WrappedLongitude(190), -170);
  EXPECT_DOUBLE_EQ(WrappedLongitude(-180), 180);
  EXPECT_NEAR(NearbyMiles({10, 179.9}, {10, -179.9}), 12 * std::cos(10 * 3.14159265358979 / 180), 1e-6);
}

}  // namespace
