// SPDX-License-Identifier: MIT
// One almanac look-up: the Sun's declination and equation of time for a
// date and a GMT, from the calendar to the printed figures.
#include <benchmark/benchmark.h>

#include "almanac/sun_almanac.h"

namespace {

void BM_LookUpSun(benchmark::State& state) {
  double hours = 0;
  for (auto _ : state) {
    AlmanacLookUp result = LookUpSun({1864, 3, 7}, hours);
    benchmark::DoNotOptimize(result);
    hours = hours < 23 ? hours + 0.37 : 0;  // a new instant each time: nothing to cache
  }
}
BENCHMARK(BM_LookUpSun);

}  // namespace
