// SPDX-License-Identifier: MIT
#pragma once

#include "core/sight_inputs.h"
#include "core/sight_work.h"
#include "output/print_surface.h"

// The first line of the worked sight lies 100 twips below the separator line.
inline constexpr int kWorkedSightTopTwips = 2260;
inline constexpr const char* kWorkedSightFont = "Courier New";

// Prints the thirteen lines of the worked sight from a record that
// RunReduction has filled without fault. After an afternoon sight the record's
// LmtH holds the 24-hour hours.
void DisplayMarovel(SightWork& w, const SightInputs& in, PrintSurface& surface);
