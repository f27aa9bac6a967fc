// SPDX-License-Identifier: MIT
#pragma once

#include "core/figure_hook.h"
#include "core/reduction_fault.h"
#include "core/sight_inputs.h"
#include "core/sight_work.h"

// 4 * arctan(1), the value the window stores in SightWork::Pi once.
double ComputePi();

// The four steps of a reduction. Each reads the inputs, Pi and the fields of
// the steps before it, writes its own fields, and reports a fault when the
// sight cannot be worked past it. A hook, when given, sees the figures of
// the step as they are written (WrittenFigure) and may change them; when it
// stops the working the step reports StoppedByHook.
ReductionFault AltitudeCorrection(const SightInputs& in, SightWork& w, FigureHook* hook = nullptr);
ReductionFault DecimalDegrees(const SightInputs& in, SightWork& w);
ReductionFault HourAngleReduction(const SightInputs& in, SightWork& w, FigureHook* hook = nullptr);
ReductionFault TimeAndLongitude(const SightInputs& in, SightWork& w, FigureHook* hook = nullptr);

// Runs the four steps in order and stops at the first fault. On None the
// record holds every figure of the worked sight; otherwise no worked sight
// may be printed from it.
ReductionFault RunReduction(const SightInputs& in, SightWork& w, FigureHook* hook = nullptr);
