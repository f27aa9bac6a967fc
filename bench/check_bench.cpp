// SPDX-License-Identifier: MIT
// Checking a student's form. The budget: a full form, every slip tried, in
// at most 200 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "check/check_work.h"
#include "tests/core/sight_fixture.h"

namespace {

std::string FormText(const Working& working) {
  std::string text;
  for (const std::string& line : PrintedForm(working)) text += line + "\n";
  return text;
}

// A southern sight, so that both workings are tried.
SightInputs Southern() {
  SightInputs in = ReferenceSight();
  in.LatSouth = true;
  in.DecSouth = true;
  in.HsDegText = "39";
  in.HsMinText = "48.0";
  in.IeMinText = "1.5";
  in.TimeText = "120000";
  return in;
}

// A correct form: read and compared, no slip sought.
void BM_CheckCorrectForm(benchmark::State& state) {
  SightInputs in = state.range(0) ? Southern() : ReferenceSight();
  std::string form = FormText(WorkSight(in));
  for (auto _ : state) {
    CheckResult result = CheckWork(in, ReadStudentForm(form));
    benchmark::DoNotOptimize(result.first_wrong);
  }
}
BENCHMARK(BM_CheckCorrectForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A full form with one figure altered: every slip of the table is planted at
// every place it can fall, in both workings in south latitudes, and every
// miscopy into the line altered (fifty and more for the half sum and the
// longitude). The argument names the line: 0 Ho, 1 the half sum, 2 the
// longitude; the second, 1 for the southern sight.
void BM_CheckFullFormAllSlipsTried(benchmark::State& state) {
  static const char* const kLabels[] = {"Ho (hs + IC + 12') = ", "Half sum = ", "Longitude = "};
  SightInputs in = state.range(1) ? Southern() : ReferenceSight();
  std::string form = FormText(WorkSight(in));
  std::size_t at = form.find(kLabels[state.range(0)]);
  at = form.find('.', at) - 1;  // the last whole minute
  form[at] = form[at] == '7' ? '3' : '7';
  int named = 0;
  for (auto _ : state) {
    CheckResult result = CheckWork(in, ReadStudentForm(form));
    if (!result.first_wrong) state.SkipWithError("the altered figure was not found wrong");
    named += static_cast<int>(result.slips.size());
    benchmark::DoNotOptimize(result.first_wrong);
  }
  state.counters["slips_named"] = benchmark::Counter(named, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckFullFormAllSlipsTried)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The same with a pd-name slip, which the checker names.
void BM_CheckPdNameSlip(benchmark::State& state) {
  SightInputs in = ReferenceSight();
  Working right = WorkSight(in);
  std::string form = FormText(PlantSlip(right, Planting{.code = SlipCode::PdName}));
  for (auto _ : state) {
    CheckResult result = CheckWork(in, ReadStudentForm(form));
    benchmark::DoNotOptimize(result.slips.data());
  }
}
BENCHMARK(BM_CheckPdNameSlip)->Unit(benchmark::kMicrosecond);

void BM_ReadForm(benchmark::State& state) {
  std::string form = FormText(WorkSight(ReferenceSight()));
  for (auto _ : state) benchmark::DoNotOptimize(ReadStudentForm(form).lines.data());
}
BENCHMARK(BM_ReadForm)->Unit(benchmark::kMicrosecond);

}  // namespace
