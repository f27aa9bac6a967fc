// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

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

TEST(ChartText, FixedFiguresAtTheirEdges) {
  struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
  };
  const FixedCase cases[] = {
      {"no decimals", 44.5, 0, "45"},
      {"a negative half", -0.005, 2, "-0.01"},
      {"zeros after the point", 3, 2, "3.00"},
      {"a figure below a unit", 0.07, 1, "0.1"},
      {"wide, past 2^50 units", 1e20, 2, "100000000000000000000.00"},
      {"an infinite figure", HUGE_VAL, 2, "inf"},
  };
  for (const FixedCase& c : cases) EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.name;
}

// Fixed as the double rounded to its decimals writes, for figures across
// the sizes a chart and a table show.
TEST(ChartText, FixedFiguresAreTheRoundedDoubleWritten) {
  std::uint64_t state = 88172645463325252u;  // a fixed xorshift sequence
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    int decimals = static_cast<int>(next() % 4);
    double value = std::ldexp(static_cast<double>(next() >> 11), -53) * std::pow(10.0, static_cast<double>(next() % 12) - 3);
    if (next() % 2) value = -value;
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals).ptr;
    ASSERT_EQ(Fixed(value, decimals), std::string(text, end)) << value << " to " << decimals;
  }
}

TEST(ChartText, LongitudesWrapAcrossTheDateLine) {
  EXPECT_DOUBLE_EQ(WrappedLongitude(190), -170);
  EXPECT_DOUBLE_EQ(WrappedLongitude(-180), 180);
  EXPECT_NEAR(NearbyMiles({10, 179.9}, {10, -179.9}), 12 * std::cos(10 * 3.14159265358979 / 180), 1e-6);
}

}  // namespace
