// SPDX-License-Identifier: MIT
// The Sun's series against the full model on random instants of
// 1750-2150: how often the printed declination (0.1') and equation of time
// (1 s) differ, and how many instants lie within 0.001' or 0.01 s of a
// rounding edge, where the hair between the two may tip a figure.
//
//   series_agreement [INSTANTS]     (default 1000000; four threads)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "almanac/almanac_rounding.h"
#include "almanac/apparent_sun.h"
#include "almanac/series/sun_series.h"

namespace {

struct Tally {
  long instants = 0;
  long dec_differs = 0, eqt_differs = 0;           // printed figures that differ
  long dec_near_edge = 0, eqt_near_edge = 0;       // the full model within 0.001' / 0.01 s of an edge
  long differs_away_from_edge = 0;                 // must stay 0
  double worst_dec_arcsec = 0, worst_eqt_seconds = 0;
};

double FromEdge(double units) { return std::fabs(units - std::floor(units) - 0.5); }

void Count(std::uint32_t seed, long instants, Tally& t) {
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  constexpr double kSpanDays = 146462;  // 1750-01-01 to 2150-12-31 24h
  for (long i = 0; i < instants; ++i) {
    double days = std::floor(next() * kSpanDays), fraction = next();
    ApparentSun full = ApparentSunAtUniversalTime(kSeriesFirstMjd + days, fraction);
    ApparentSun series = SeriesSunAt(kSeriesFirstMjd + days, fraction);
    SunAlmanac a = AlmanacFigures(full), b = AlmanacFigures(series);
    bool dec_edge = FromEdge(std::fabs(full.declination) * 600) < 0.01;  // 0.001' in tenths
    bool eqt_edge = FromEdge(std::fabs(full.equation_of_time) * 60) < 0.01;
    bool dec_differs = a.dec_degrees != b.dec_degrees || a.dec_minutes != b.dec_minutes || a.dec_south != b.dec_south;
    bool eqt_differs = a.eqt_minutes != b.eqt_minutes || a.eqt_seconds != b.eqt_seconds || a.sun_ahead != b.sun_ahead;
    ++t.instants;
    t.dec_near_edge += dec_edge;
    t.eqt_near_edge += eqt_edge;
    t.dec_differs += dec_differs;
    t.eqt_differs += eqt_differs;
    t.differs_away_from_edge += (dec_differs && !dec_edge) || (eqt_differs && !eqt_edge);
    t.worst_dec_arcsec = std::max(t.worst_dec_arcsec, std::fabs(full.declination - series.declination) * 3600);
    t.worst_eqt_seconds = std::max(t.worst_eqt_seconds, std::fabs(full.equation_of_time - series.equation_of_time) * 60);
  }
}

}  // namespace

int main(int argc, char** argv) {
  long instants = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int threads = 4;
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    long share = instants / threads + (t < instants % threads);
    workers.emplace_back(Count, 1864u + 7919u * t, share, std::ref(tallies[t]));
  }
  for (std::thread& w : workers) w.join();
  Tally all;
  for (const Tally& t : tallies) {
    all.instants += t.instants;
    all.dec_differs += t.dec_differs;
    all.eqt_differs += t.eqt_differs;
    all.dec_near_edge += t.dec_near_edge;
    all.eqt_near_edge += t.eqt_near_edge;
    all.differs_away_from_edge += t.differs_away_from_edge;
    all.worst_dec_arcsec = std::max(all.worst_dec_arcsec, t.worst_dec_arcsec);
    all.worst_eqt_seconds = std::max(all.worst_eqt_seconds, t.worst_eqt_seconds);
  }
  std::printf("instants                                  %ld\n", all.instants);
  std::printf("declination printed otherwise             %ld\n", all.dec_differs);
  std::printf("equation of time printed otherwise        %ld\n", all.eqt_differs);
  std::printf("full model within 0.001' of an edge       %ld\n", all.dec_near_edge);
  std::printf("full model within 0.01 s of an edge       %ld\n", all.eqt_near_edge);
  std::printf("printed otherwise away from an edge       %ld\n", all.differs_away_from_edge);
  std::printf("worst difference                          %.2e\" declination, %.2e s equation of time\n",
              all.worst_dec_arcsec, all.worst_eqt_seconds);
  return all.differs_away_from_edge == 0 ? 0 : 1;
}
