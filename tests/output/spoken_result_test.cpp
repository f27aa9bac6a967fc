// SPDX-License-Identifier: MIT
// The longitude as a screen reader says it carries the printed figures.

#include <gtest/gtest.h>

#include "output/spoken_result.h"

namespace {

struct SpokenRow {
  const char* name;
  std::int16_t degrees;
  float minutes;
  double lon;
  const char* spoken;
};

TEST(SpokenLongitude, SaysThePrintedFiguresWithoutLeadingZeros) {
  const SpokenRow rows[] = {
      {"west", 67, 29.7f, 67.495, "Longitude 67 degrees 29.7 minutes West"},
      {"east", 5, 3.0f, -5.05, "Longitude 5 degrees 3.0 minutes East"},
      {"zero is west", 0, 0.0f, 0.0, "Longitude 0 degrees 0.0 minutes West"},
      {"far east", 179, 59.9f, -179.998, "Longitude 179 degrees 59.9 minutes East"},
  };
  for (const SpokenRow& row : rows) {
    SCOPED_TRACE(row.name);
    SightWork w;
    w.LonDeg = row.degrees;
    w.LonMin = row.minutes;
    w.Lon = row.lon;
    EXPECT_EQ(SpokenLongitude(w), row.spoken);
  }
}

TEST(SpokenLines, JoinsTheLinesAndSkipsEmptyOnes) {
  EXPECT_EQ(SpokenLines({"No worked sight.", "", "The altitude is too high."}),
            "No worked sight. The altitude is too high.");
  EXPECT_EQ(SpokenLines({}), "");
}

}  // namespace
