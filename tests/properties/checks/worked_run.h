// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/reduction.h"
#include "output/print_surface.h"
#include "output/worked_sight.h"

// One Calculate as the window makes it: the reduction on the window's record
// and, when it reports no fault, the worked sight on the window's surface.
struct WorkedRun {
  ReductionFault fault = ReductionFault::None;
  SightWork record;  // as the reduction left it, before the printout
  std::vector<std::string> lines;
};

inline WorkedRun Calculate(const SightInputs& in, SightWork& w, PrintSurface& surface) {
  WorkedRun run;
  run.fault = RunReduction(in, w);
  run.record = w;
  if (run.fault == ReductionFault::None) {
    DisplayMarovel(w, in, surface);
    run.lines = surface.Lines();
  }
  return run;
}

inline WorkedRun Calculate(const SightInputs& in) {
  SightWork w{};
  w.Pi = ComputePi();
  PrintSurface surface;
  return Calculate(in, w, surface);
}

// Failures are counted over the whole sample, and only the first few are
// described, so that one fault does not bury the report in thousands.
class FailureLog {
 public:
  template <class Describe>
  void Add(Describe describe) {
    if (++count_ <= 5) messages_ += describe() + "\n";
  }
  int Count() const { return count_; }
  const std::string& Messages() const { return messages_; }

 private:
  int count_ = 0;
  std::string messages_;
};
