// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/altitude_corrections.h"

// The line under Ho that gives each full correction with its sign, to 0.1',
// in the order they are applied, then their total worked unrounded:
//     dip -3.7'  R -1.7'  SD +16.0' (assumed)  PA +0.1'  total +10.7'
// "(assumed)" stands after the semidiameter when no date gave it. The total
// is rounded from the unrounded sum, so it may differ by 0.1' or 0.2' from
// the sum of the rounded figures before it.
std::string CorrectionsLine(const AltitudeCorrections& c);

// The same into `out`, which must hold kCorrectionsLineCells; returns the
// number of characters, all ASCII, one column each.
inline constexpr int kCorrectionsLineCells = 160;
int WriteCorrectionsLine(char* out, const AltitudeCorrections& c);
