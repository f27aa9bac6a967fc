// SPDX-License-Identifier: MIT
#include "core/reduction.h"

#include <cmath>

double ComputePi() { return 4 * std::atan(1.0); }

ReductionFault RunReduction(const SightInputs& in, SightWork& w, FigureHook* hook) {
  ReductionFault fault = AltitudeCorrection(in, w, hook);
  if (fault == ReductionFault::None) fault = DecimalDegrees(in, w);
  if (fault == ReductionFault::None) fault = HourAngleReduction(in, w, hook);
  if (fault == ReductionFault::None) fault = TimeAndLongitude(in, w, hook);
  return fault;
}
