// SPDX-License-Identifier: MIT
#include "core/reduction.h"

#include <cmath>

double ComputePi() { return 4 * std::atan(1.0); }

ReductionFault RunReduction(const SightInputs& in, SightWork& w) {
  using Step = ReductionFault (*)(const SightInputs&, SightWork&);
  static constexpr Step kSteps[] = {AltitudeCorrection, DecimalDegrees, HourAngleReduction, TimeAndLongitude};
  for (Step step : kSteps) {
    ReductionFault fault = step(in, w);
    if (fault != ReductionFault::None) return fault;
  }
  return ReductionFault::None;
}
