// SPDX-License-Identifier: MIT
// The Sun's series against the full model it was worked from: the printed
// figures agree but for instants within a hair of a rounding edge, the
// pieces join without a step, and the whole span is covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "almanac/almanac_rounding.h"
#include "almanac/apparent_sun.h"
#include "almanac/series/sun_series.h"
#include "almanac/sun_almanac.h"

namespace {

constexpr double kSpanDays = 146464;  // 1750-01-01 0h to 2151-01-01 0h UT

// Where an unrounded figure, in the units it is rounded to, lies from the
// nearest rounding edge (a half), in those units.
double FromEdge(double units) { return std::fabs(units - std::floor(units) - 0.5); }

bool SamePrint(const SunAlmanac& a, const SunAlmanac& b) {
  return DeclinationWords(a) == DeclinationWords(b) && EquationOfTimeWords(a) == EquationOfTimeWords(b);
}

TEST(SunSeries, PrintsTheFullModelsFiguresOnRandomInstants) {
  std::uint32_t seed = 1805;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  int differ = 0, near_edge = 0;
  double worst_dec_arcsec = 0, worst_eqt_seconds = 0;
  const int samples = 20000;
  for (int i = 0; i < samples; ++i) {
    double days = next() * kSpanDays, fraction = next();
    double mjd = kSeriesFirstMjd + std::floor(days);
    ApparentSun full = ApparentSunAtUniversalTime(mjd, fraction);
    ApparentSun series = SeriesSunAt(mjd, fraction);
    worst_dec_arcsec = std::max(worst_dec_arcsec, std::fabs(full.declination - series.declination) * 3600);
    worst_eqt_seconds = std::max(worst_eqt_seconds, std::fabs(full.equation_of_time - series.equation_of_time) * 60);
    bool edge = FromEdge(std::fabs(full.declination) * 600) < 0.001 * 10 || FromEdge(std::fabs(full.equation_of_time) * 60) < 0.01;
    near_edge += edge;
    if (!SamePrint(AlmanacFigures(full), AlmanacFigures(series))) {
      ++differ;
      EXPECT_TRUE(edge) << "mjd " << mjd << " + " << fraction;
    }
  }
  std::printf("%d instants: %d print otherwise, %d lie within 0.001' or 0.01 s of an edge; worst %.1e\" and %.1e s\n",
              samples, differ, near_edge, worst_dec_arcsec, worst_eqt_seconds);
  // Ten times inside the edges or more, so that a tipped figure is as rare as
  // the full model lying that close to one. (The worst, 0.0003" and s, fall
  // where Delta T steps from one polynomial to the next within a piece.)
  EXPECT_LT(worst_dec_arcsec, 0.001);
  EXPECT_LT(worst_eqt_seconds, 0.001);
}

// Each piece is fitted alone: at a join both sides must give the same Sun,
// but for the full model's own steps where Delta T changes polynomial (2005:
// 0.00004 s).
TEST(SunSeries, PiecesJoinWithoutAStep) {
  for (int piece = 1; piece < kSeriesPieces; piece += 97) {
    double join = piece * kSeriesPieceDays;
    const SeriesPiece& before = kSunSeries[piece - 1];
    const SeriesPiece& after = kSunSeries[piece];
    double end_dec = 0, start_dec = 0, end_eqt = 0, start_eqt = 0;
    for (int j = 0; j < kSeriesTerms; ++j) {  // T_j(1) = 1, T_j(-1) = (-1)^j
      end_dec += before.declination[j];
      end_eqt += before.equation_of_time[j];
      start_dec += (j % 2 ? -1 : 1) * after.declination[j];
      start_eqt += (j % 2 ? -1 : 1) * after.equation_of_time[j];
    }
    EXPECT_NEAR(end_dec, start_dec, 0.0005 / 3600) << "day " << join;
    EXPECT_NEAR(end_eqt, start_eqt, 0.0001 / 60) << "day " << join;
  }
}

// The first and last instants the almanac takes, against the full model.
TEST(SunSeries, CoversTheAlmanacsFirstAndLastInstants) {
  for (auto [date, hours] : {std::pair{kFirstAlmanacDate, 0.0}, {kLastAlmanacDate, 24 - 1e-9}, {CivilDate{1805, 10, 21}, 11.5}}) {
    ApparentSun fast = *LookUpApparentSun(date, hours);
    ApparentSun full = *FullModelSun(date, hours);
    EXPECT_NEAR(fast.declination, full.declination, 0.001 / 3600) << IsoDateText(date);
    EXPECT_NEAR(fast.equation_of_time, full.equation_of_time, 0.001 / 60) << IsoDateText(date);
  }
}

}  // namespace
