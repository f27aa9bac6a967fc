#include <benchmark/benchmark.h>

#include "core/reduction.h"
#include "output/worked_sight.h"

namespace {

SightInputs ReferenceSight() {
  SightInputs in;
  in.TimeText = "123000";
  in.DecDegText = "10";
  in.DecMinText = "00.0";
  in.LatDegText = "40";
  in.LatMinText = "00.0";
  in.HsDegText = "30";
  in.HsMinText = "00.0";
  in.EqtMinText = "5";
  in.EqtSecText = "0";
  return in;
}

void BM_Reduction(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  SightWork w;
  w.Pi = ComputePi();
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

}  // namespace
