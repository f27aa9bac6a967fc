// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/properties/checks/worked_sight_checks.h"
#include "tests/properties/sight_sample.h"
#include "tests/properties/checks/worked_run.h"

namespace {

TEST(LongitudeProperty, AgreesWithTheDirectSolutionWithinTheTablesBound) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int checked = 0;
  int edges = 0;
  int printed = 0;
  double widest = 0;
  double closest = 0;  // the largest share of its bound that a case used
  std::vector<double> bounds;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    const LongitudeCheck check = CheckLongitude(run.lines, in);
    if (check.edge) {
      ++edges;
      continue;
    }
    ++checked;
    widest = std::max(widest, check.bound);
    bounds.push_back(check.bound);
    closest = std::max(closest, check.off / check.bound);
    if (!check.failure.empty()) failures.Add([&] { return Describe(in) + "\n  " + check.failure; });
  }
  RecordProperty("checked", checked);
  RecordProperty("edges", edges);
  RecordProperty("widest_bound_arcmin", std::to_string(widest * 60));
  if (!bounds.empty()) {
    std::nth_element(bounds.begin(), bounds.begin() + bounds.size() / 2, bounds.end());
    RecordProperty("median_bound_arcmin", std::to_string(bounds[bounds.size() / 2] * 60));
  }
  RecordProperty("largest_share_of_bound", std::to_string(closest));
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  // Most printed sights must be checked, not waved through as edges.
  EXPECT_GT(checked, static_cast<int>(kSampleSize / 3));
  EXPECT_LT(edges, printed / 50);
}

// A sight is refused only where it has no solution, and printed only where
// it has one (the bands at the edges are told with CheckRefusal).
TEST(LongitudeProperty, RefusesExactlyTheSightsWithoutSolution) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int refused = 0;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) {
      ++refused;
    } else {
      ++printed;
    }
    std::string why = CheckRefusal(run.fault, in);
    if (!why.empty()) failures.Add([&] { return Describe(in) + "\n  " + why; });
  }
  RecordProperty("refused", refused);
  RecordProperty("printed", printed);
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  // Both kinds of run must be well represented in the sample.
  EXPECT_GT(refused, static_cast<int>(kSampleSize / 10));
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

}  // namespace
