// SPDX-License-Identifier: MIT
// One almanac look-up: the Sun's declination and equation of time for a
// date and a GMT, from the calendar to the printed figures. The series a
// logbook row uses, on random dates of 1750-2150 and through one ship's day,
// against the full model it was worked from.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "almanac/almanac_rounding.h"
#include "almanac/logbook_time.h"
#include "almanac/sun_almanac.h"

namespace {

struct Instant {
  CivilDate date;
  double hours;
};

// A new instant each time, so that nothing can be cached between rows.
std::vector<Instant> RandomInstants() {
  std::vector<Instant> instants;
  std::uint32_t seed = 1750;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 4096; ++i) {
    instants.push_back({AddDays(kFirstAlmanacDate, static_cast<int>(next() * 146096)), next() * 24});
  }
  return instants;
}

std::vector<Instant> ShipsDay() {
  std::vector<Instant> instants;
  for (int i = 0; i < 4096; ++i) instants.push_back({{1864, 3, 7}, i * 24.0 / 4096});
  return instants;
}

template <typename LookUp>
void LookUps(benchmark::State& state, const std::vector<Instant>& instants, LookUp look_up) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Instant& at = instants[i++ % instants.size()];
    auto result = look_up(at.date, at.hours);
    benchmark::DoNotOptimize(result);
  }
}

AlmanacLookUp LookUpInEnglish(const CivilDate& date, double hours) { return LookUpSun(date, hours); }
void BM_LookUpSun_RandomDates(benchmark::State& state) { LookUps(state, RandomInstants(), LookUpInEnglish); }
void BM_LookUpSun_ShipsDay(benchmark::State& state) { LookUps(state, ShipsDay(), LookUpInEnglish); }
void BM_FullModel_RandomDates(benchmark::State& state) {
  LookUps(state, RandomInstants(), [](const CivilDate& d, double h) { return AlmanacFigures(*FullModelSun(d, h)); });
}
BENCHMARK(BM_LookUpSun_RandomDates);
BENCHMARK(BM_LookUpSun_ShipsDay);
BENCHMARK(BM_FullModel_RandomDates);

// The logbook's own road to the almanac: the sea date and chronometer
// worked back to Greenwich, then the look-up.
void BM_SeaDateAndChronometer(benchmark::State& state) {
  std::vector<Instant> instants = RandomInstants();
  std::size_t i = 0;
  for (auto _ : state) {
    const Instant& at = instants[i++ % instants.size()];
    LogbookTime logged{.reckoning = DayReckoning::Sea, .date = at.date, .hours = 13 + at.hours / 24,
                       .chronometer = ChronometerRating{192, -2.5, {1864, 3, 7}, 12}, .dr_lon_east = -60,
                       .afternoon = false};
    ReckonedTime reckoned = ReckonGreenwichTime(logged);
    benchmark::DoNotOptimize(reckoned);
  }
}
BENCHMARK(BM_SeaDateAndChronometer);

}  // namespace
