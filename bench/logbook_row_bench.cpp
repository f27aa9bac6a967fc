// SPDX-License-Identifier: MIT
// What a logbook row costs through the whole command line, read, reduced and
// written as CSV: the same sights undated (declination and equation of time
// given), dated on random dates of 1750-1854, and dated through one ship's
// day, in the same run. The "per_row" counter is the time of one row.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/logbook_time.h"
#include "almanac/sun_almanac.h"
#include "cli/run_cli.h"

namespace {

constexpr int kRows = 2000;

enum class Dating { Undated, RandomDates, ShipsDay };

std::string DegreesAndMinutes(double degrees) {
  long tenths = std::lround(std::fabs(degrees) * 600);
  char text[32];
  std::snprintf(text, sizeof text, "%ld %04.1f", tenths / 600, (tenths % 600) / 10.0);
  return text;
}

// Sights the Sun could give: the altitude from the latitude, the almanac's
// declination at the row's instant and an hour angle of 30 to 120 degrees.
std::string Logbook(Dating dating) {
  std::uint32_t seed = 1805;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  std::string csv = dating == Dating::Undated ? "gmt,dec,eqt,lat,hs,sight\n" : "date,gmt,lat,hs,sight\n";
  for (int row = 0; row < kRows; ++row) {
    CivilDate date = dating == Dating::ShipsDay ? CivilDate{1805, 10, 21} : AddDays({1750, 1, 1}, static_cast<int>(next() * 38350));
    int seconds = dating == Dating::ShipsDay ? 6 * 3600 + row * 6 : static_cast<int>(next() * 86399);
    ApparentSun sun = *LookUpApparentSun(date, seconds / 3600.0);
    double lat = (next() * 50) * (next() < 0.5 ? -1 : 1);
    double t = (30 + next() * 90) * std::numbers::pi / 180, d = sun.declination * std::numbers::pi / 180,
           l = lat * std::numbers::pi / 180;
    double h = std::asin(std::sin(l) * std::sin(d) + std::cos(l) * std::cos(d) * std::cos(t)) * 180 / std::numbers::pi;
    if (h < 5) h = 5 + next() * 10;
    char gmt[16];
    std::snprintf(gmt, sizeof gmt, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    std::string fields = std::string(gmt) + ",";
    if (dating == Dating::Undated) {
      SunAlmanac figures = *LookUpSun(date, seconds / 3600.0).sun;
      AlmanacEntryTexts texts = EntryTexts(figures);
      fields += texts.dec_deg + " " + texts.dec_min + (figures.dec_south ? " S," : " N,") + texts.eqt_min + " " +
                texts.eqt_sec + (figures.sun_ahead ? " ahead," : " behind,");
    } else {
      fields = IsoDateText(date) + "," + fields;
    }
    csv += fields + DegreesAndMinutes(lat) + (lat < 0 ? " S," : " N,") + DegreesAndMinutes(h - 0.2) + "," +
           (next() < 0.5 ? "morning" : "afternoon") + "\n";
  }
  return csv;
}

void BM_LogbookRows(benchmark::State& state, Dating dating) {
  std::string csv = Logbook(dating);
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* err = std::fopen("/dev/null", "w");
  const std::string_view args[] = {"--csv", "-", "--output", "csv"};
  AlmanacSource almanac = BuiltInAlmanac();
  int status = 0;
  for (auto _ : state) {
    std::FILE* in = fmemopen(csv.data(), csv.size(), "r");
    status = RunCli(args, CliStreams{.in = in, .out = out, .err = err}, almanac);
    std::fclose(in);
  }
  std::fclose(out);
  std::fclose(err);
  if (status > 1) state.SkipWithError("the logbook could not be read");
  state.counters["per_row"] =
      benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_LogbookRows, undated, Dating::Undated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LogbookRows, dated_random_dates, Dating::RandomDates)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LogbookRows, dated_ships_day, Dating::ShipsDay)->Unit(benchmark::kMillisecond);

}  // namespace
