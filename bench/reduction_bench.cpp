// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/reduction.h"
#include "output/worked_sight.h"
#include "tests/core/sight_fixture.h"

namespace {

void BM_Reduction(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  SightWork w = FreshWork();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunReduction(in, w));
    benchmark::DoNotOptimize(w.Lon);
  }
}
BENCHMARK(BM_Reduction);

// One Calculate: the reduction and the whole thirteen-line printout.
void BM_ReductionAndPrintout(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  in.RoundToTable = state.range(0) != 0;
  SightWork w;
  w.Pi = ComputePi();
  PrintSurface surface;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunReduction(in, w));
    DisplayMarovel(w, in, surface);
    benchmark::DoNotOptimize(surface.CurrentColumn());
  }
}
BENCHMARK(BM_ReductionAndPrintout)->Arg(0)->Arg(1);

// The floor under the printout: copying the thirteen finished lines.
void BM_CopyOfFinishedLines(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  in.RoundToTable = state.range(0) != 0;
  SightWork w = FreshWork();
  PrintSurface surface;
  RunReduction(in, w);
  DisplayMarovel(w, in, surface);
  std::string finished;
  for (const std::string& line : surface.Lines()) finished += line;
  std::vector<char> copy(finished.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(finished.data());
    std::memcpy(copy.data(), finished.data(), finished.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(finished.size());
}
BENCHMARK(BM_CopyOfFinishedLines)->Arg(0)->Arg(1);

}  // namespace
