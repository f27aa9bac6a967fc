// SPDX-License-Identifier: MIT
#pragma once

#include "core/reduction_fault.h"
#include "core/sight_inputs.h"
#include "core/sight_work.h"

// 4 * arctan(1), the value the window stores in SightWork::Pi once.
double ComputePi();

// The four steps of a reduction. Each reads the inputs, Pi and the fields of
// the steps before it, writes its own fields, and reports a fault when the
// sight cannot be worked past it.
ReductionFault AltitudeCorrection(const SightInputs& in, SightWork& w);
ReductionFault DecimalDegrees(const SightInputs& in, SightWork& w);
ReductionFault HourAngleReduction(const SightInputs& in, SightWork& w);
ReductionFault TimeAndLongitude(const SightInputs& in, SightWork& w);

// Runs the four steps in order and stops at the first fault. On None the
// record holds every figure of the worked sight; otherwise no worked sight
// may be printed from it.
ReductionFault RunReduction(const SightInputs& in, SightWork& w);
