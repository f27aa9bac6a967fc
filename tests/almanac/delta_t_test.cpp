// SPDX-License-Identifier: MIT
// The Delta T model against observed values, and its pieces against each
// other.
#include <gtest/gtest.h>

#include "almanac/delta_t.h"

namespace {

// Observed Delta T at the start of the year, in seconds, as tabulated by
// Espenak and Meeus beside their polynomials (after Morrison & Stephenson
// and the Astronomical Almanac): the polynomials fit these to well under a
// second.
TEST(DeltaT, MatchesObservedValues) {
  const struct { double year, seconds; } kObserved[] = {
      {1800, 13.7}, {1850, 7.1}, {1880, -5.4}, {1890, -5.9}, {1900, -2.7}, {1950, 29.1}, {1980, 50.5}, {2000, 63.8},
  };
  for (auto o : kObserved) EXPECT_NEAR(DeltaTSeconds(o.year), o.seconds, 0.5) << o.year;
}

// Where one polynomial hands over to the next the two agree to a tenth of
// a second: a mistyped coefficient shows as a jump.
TEST(DeltaT, PiecesJoin) {
  for (double boundary : {1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
    EXPECT_NEAR(DeltaTSeconds(boundary - 1e-9), DeltaTSeconds(boundary), 0.1) << boundary;
  }
}

// Over the almanac's range the model stays between the lowest observed
// value (about -6 s near 1890) and the parabola's 331 s at the end of 2150.
TEST(DeltaT, StaysWithinItsHistory) {
  for (double y = 1750; y < 2151; y += 0.25) {
    EXPECT_GT(DeltaTSeconds(y), -7) << y;
    EXPECT_LT(DeltaTSeconds(y), 331) << y;
  }
}

}  // namespace
