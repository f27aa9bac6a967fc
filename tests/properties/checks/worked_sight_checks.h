// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/reduction_fault.h"
#include "core/sight_inputs.h"
#include "core/sight_work.h"

// Checks of one worked sight, each from the printed lines and the entries,
// for entries that the window's field rules let in. Each returns an empty
// text when the check holds, else what is wrong.

// Every piece of the thirteen lines stands in its column.
std::string CheckColumns(const std::vector<std::string>& lines, const SightInputs& in, const SightWork& w);

// Every printed figure follows from the entries and the figures printed
// above it, as a navigator checks a form line by line: the angles to the
// display minutes, each log to its five decimals, the sum and hT exactly, the
// times to the second, the longitude in arc to the tenth of a minute and its
// name from its sign.
std::string CheckFigures(const std::vector<std::string>& lines, const SightInputs& in);

// The printed longitude against a direct solution of the same triangle,
// cos t = (sin Ho - sin L sin d) / (cos L cos d), with no tables.
struct LongitudeCheck {
  bool edge = false;     // no bound can be given: at the pole, or the nearby triangle has no solution
  double bound = 0;      // degrees the printed longitude may lie from the direct one
  double off = 0;        // degrees it does lie from it
  double printed = 0;    // degrees, west positive
  double direct = 0;
  std::string failure;   // empty when within the bound and named right
};
LongitudeCheck CheckLongitude(const std::vector<std::string>& lines, const SightInputs& in);

// A sight is refused only where the triangle has no solution (or a value is
// beyond its range), and printed only where it has one.
std::string CheckRefusal(ReductionFault fault, const SightInputs& in);
