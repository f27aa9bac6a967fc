// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/properties/checks/typed_entries.h"
#include "tests/properties/checks/worked_sight_checks.h"
#include "tests/properties/sight_sample.h"
#include "tests/properties/checks/worked_run.h"

namespace {

using PrintoutCheck = std::function<std::string(const WorkedRun&, const SightInputs&)>;

// Runs a check on every sight of the sample that the reduction prints.
void CheckEveryPrintout(const PrintoutCheck& check) {
  FailureLog failures;
  int printed = 0;
  for (const SightInputs& in : SightSample(kSampleSize)) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    std::string why = check(run, in);
    if (!why.empty()) failures.Add([&] { return Describe(in) + "\n  " + why; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

TEST(LayoutProperty, EveryPrintoutHasThirteenLinesInTheirColumns) {
  CheckEveryPrintout([](const WorkedRun& run, const SightInputs& in) { return CheckColumns(run.lines, in, run.record); });
}

// A navigator checks a worked form line by line: every figure from the
// entries and the figures above it.
TEST(LayoutProperty, EveryFigureFollowsFromTheEntriesAndTheLinesAbove) {
  CheckEveryPrintout([](const WorkedRun& run, const SightInputs& in) { return CheckFigures(run.lines, in); });
}

// The sample is what a navigator can type: the window's field rules take
// every entry as it stands and let the focus go.
TEST(LayoutProperty, TheSampleIsWhatTheFieldRulesLetIn) {
  FailureLog failures;
  for (const SightInputs& in : SightSample(kSampleSize)) {
    SightInputs typed;
    // Describe names every text and flag.
    if (!TypeEntries(in, typed) || Describe(typed) != Describe(in))
      failures.Add([&] { return Describe(in); });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
}

}  // namespace
