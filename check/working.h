// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "check/line_figures.h"
#include "core/reduction.h"

// One working of a sight: the entries it is worked from, the entries its
// form is printed from (a slip may write the equation of time's sign other
// than the entries), the record, and the figures of its form.
struct Working {
  SightInputs in;
  SightInputs shown;
  SightWork w;
  ReductionFault fault = ReductionFault::None;
  FormFigures figures;
};

// A record whose every figure is still unwritten (not a number), so that a
// working that stops leaves the figures it never reached unwritten.
SightWork UnwrittenWork();

// The sight worked through, with `hook` seeing its figures when given.
Working WorkSight(const SightInputs& in, FigureHook* hook = nullptr);

// The four steps of a reduction, in their order.
enum class ReductionStep { AltitudeCorrection, DecimalDegrees, HourAngleReduction, TimeAndLongitude };

// Works a record again from the step `from` on: the figures of the steps
// before stay as they are, those of `from` and after are written afresh, the
// hook seeing them. A slip that falls late in the sight is worked from there.
ReductionFault Rework(const SightInputs& in, SightWork& w, ReductionStep from, FigureHook* hook);

// The working's form as the worked form prints it. A working that stopped
// ends where its figures do: the line cut after the last figure written.
std::vector<std::string> PrintedForm(const Working& working);

// The textbook's working in south latitudes takes the polar distance from
// the elevated pole, 90° - d for a declination of the latitude's name and
// 90° + d for the contrary name, and the latitude without its sign. That is
// the form's own working of the sight seen from the other hemisphere: both
// names turned. Both give the same hour angle through other figures of p,
// the half sum and the remainder.
SightInputs FromTheElevatedPole(const SightInputs& in);
