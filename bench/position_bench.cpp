// SPDX-License-Identifier: MIT
// A fix from two sights with every working it takes: both sights reduced at
// their DR latitudes, 24' and 18' out, then crossed with a run and worked
// again until the fix settles (three workings here). Budget: 20 µs.
#include <benchmark/benchmark.h>

#include "core/reduction.h"
#include "position/fix.h"

namespace {

SightInputs Sight(const char* time, const char* hs_deg, const char* hs_min, const char* lat_min, bool morning) {
  SightInputs in;
  in.TimeText = time;
  in.DecDegText = "10";
  in.DecMinText = "0.0";
  in.LatDegText = "40";
  in.LatMinText = lat_min;
  in.HsDegText = hs_deg;
  in.HsMinText = hs_min;
  in.EqtMinText = "5";
  in.EqtSecText = "0";
  in.Morning = morning;
  in.Afternoon = !morning;
  return in;
}

void BM_FixFromTwoSights(benchmark::State& state) {
  const SightInputs morning = Sight("123000", "30", "0.0", "24.0", true);
  const SightInputs afternoon = Sight("193000", "30", "40.0", "42.0", false);
  const Run run{120, 35};
  for (auto _ : state) {
    SightWork a{}, b{};
    a.Pi = b.Pi = ComputePi();
    RunReduction(morning, a);
    RunReduction(afternoon, b);
    Fix fix = CrossSights(TimeSightForFix(FiguresOf(morning, a), a.Lat), run,
                          TimeSightForFix(FiguresOf(afternoon, b), b.Lat));
    benchmark::DoNotOptimize(fix.position);
    if (state.iterations() == 1) state.counters["workings"] = fix.workings;
  }
}
BENCHMARK(BM_FixFromTwoSights);

}  // namespace
