#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/properties/checks/typed_entries.h"
#include "tests/properties/checks/worked_sight_checks.h"
#include "tests/properties/sight_sample.h"
#include "tests/properties/checks/worked_run.h"

namespace {

TEST(LayoutProperty, EveryPrintoutHasThirteenLinesInTheirColumns) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    std::string why = CheckColumns(run.lines, in, run.record);
    if (!why.empty()) failures.Add([&] { return Describe(in) + "\n  " + why; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

// A navigator checks a worked form line by line: every figure from the
// entries and the figures above it.
TEST(LayoutProperty, EveryFigureFollowsFromTheEntriesAndTheLinesAbove) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    std::string why = CheckFigures(run.lines, in);
    if (!why.empty()) failures.Add([&] { return Describe(in) + "\n  " + why; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

// The sample is what a navigator can type: the window's field rules take
// every entry as it stands and let the focus go.
TEST(LayoutProperty, TheSampleIsWhatTheFieldRulesLetIn) {
  FailureLog failures;
  for (const SightInputs& in : SightSample(kSampleSize)) {
    SightInputs typed;
    if (!TypeEntries(in, typed) || !(typed.TimeText == in.TimeText && typed.LatMinText == in.LatMinText &&
                                     typed.HsMinText == in.HsMinText && typed.IeMinText == in.IeMinText &&
                                     typed.DecMinText == in.DecMinText && typed.EqtMinText == in.EqtMinText))
      failures.Add([&] { return Describe(in); });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
}

}  // namespace
