// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/properties/sight_sample.h"
#include "tests/properties/checks/worked_run.h"

namespace {

// Two Calculates on the same entries give the same record and the same
// lines, on a fresh record, again on the same record (an afternoon printout
// leaves the 24-hour hours behind in it), and on a record that the previous,
// different sight of the sample has filled.
TEST(DeterminismProperty, SameEntriesGiveTheSameRecordAndLines) {
  const auto sample = SightSample(kSampleSize);
  SightWork window{};
  window.Pi = ComputePi();
  PrintSurface surface;
  FailureLog failures;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun fresh = Calculate(in);
    const WorkedRun first = Calculate(in, window, surface);
    const WorkedRun second = Calculate(in, window, surface);
    printed += fresh.fault == ReductionFault::None;
    for (const WorkedRun* other : {&first, &second}) {
      SightWork record = other->record;
      // Without table values the table log is neither written nor printed.
      if (!in.RoundToTable) record.TableLog = fresh.record.TableLog;
      // A refused run stops part way and promises nothing about the fields
      // it did not reach.
      bool same_record = fresh.fault != ReductionFault::None || record == fresh.record;
      if (other->fault != fresh.fault || !same_record || other->lines != fresh.lines)
        failures.Add([&] { return Describe(in); });
    }
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  // The sample must reach the printout, or the property says little.
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

}  // namespace
