// SPDX-License-Identifier: MIT
// One Calculate in each correction mode: the reduction and the whole
// printout, the full mode's line of corrections included. The full mode's
// budget is 1.3 times the book's.
#include <benchmark/benchmark.h>

#include "core/reduction.h"
#include "output/worked_sight.h"
#include "tests/core/sight_fixture.h"

namespace {

void BM_CalculateInMode(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  if (state.range(0) != 0) {
    in.Corrections.mode = CorrectionMode::Full;
    in.Corrections.eye = {4.5, LengthUnit::Metres};
    in.Corrections.sun_distance_au = 0.98331;
  }
  SightWork w = FreshWork();
  PrintSurface surface;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunReduction(in, w));
    DisplayMarovel(w, in, surface);
    benchmark::DoNotOptimize(surface.CurrentColumn());
  }
  state.SetLabel(state.range(0) != 0 ? "full" : "book");
}
BENCHMARK(BM_CalculateInMode)->Arg(0)->Arg(1);

}  // namespace
